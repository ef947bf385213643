// Speed of the map engine over the shipped data: loading the data with its search index, a route
// across 上海市, a type-ahead place search and a reverse geocode.

#include <benchmark/benchmark.h>

#include "map/DeviceLocation.h"
#include "map/MapData.h"
#include "map/MapEngine.h"

namespace {

using mapkit::Coordinate;
using mapkit::MapData;
using mapkit::MapEngine;

const Coordinate kPeoplesSquare{31.2318, 121.4757};
const Coordinate kPudongAirport{31.1443, 121.8083};
const Coordinate kHongqiaoStation{31.1943, 121.3201};

// The first load of the process also makes the pinyin transliterator.
void BM_MapDataLoadFirst(benchmark::State& state) {
    // This is registered first with one iteration, so it times only the process's first load.
    for (auto _ : state) {
        // The directory is set again before each read of the current data, so every iteration pays
        // for both calls.
        MapData::setDirectory(ONDREL_MAP_DIR);
        benchmark::DoNotOptimize(MapData::current());
    }
}
// MeasureProcessCPUTime counts the processor time of all the process's threads, not just this one.
BENCHMARK(BM_MapDataLoadFirst)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_MapDataLoad(benchmark::State& state) {
    for (auto _ : state) {
        MapData::setDirectory(ONDREL_MAP_DIR);
        benchmark::DoNotOptimize(MapData::current());
    }
}
BENCHMARK(BM_MapDataLoad)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_RouteAcrossShanghai(benchmark::State& state) {
    // The data is fetched before the loop so that loading stays out of the timing.
    const auto atlas = MapData::current();
    // Argument 0 routes from kPeoplesSquare and argument 1 from kHongqiaoStation, both to
    // kPudongAirport.
    const Coordinate from = state.range(0) == 0 ? kPeoplesSquare : kHongqiaoStation;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapEngine::route(*atlas, {from, kPudongAirport}));
    }
}
BENCHMARK(BM_RouteAcrossShanghai)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TypeAheadSearch(benchmark::State& state) {
    const auto atlas = MapData::current();
    static const char* const kKeywords[] = {"虹桥", "pudong", "浦东机场", "p"};
    mapkit::CitySearchOption option;
    option.pageCapacity = 15;
    option.keyword = kKeywords[state.range(0)];
    // Only keyword 2 is restricted to 上海市; the other keywords search without a city.
    if (state.range(0) == 2) {
        option.city = "上海市";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            MapEngine::searchPlaces(*atlas, option, mapkit::DeviceLocation::kDefault));
    }
    // The keyword becomes the report's label, which tells the four runs apart.
    state.SetLabel(option.keyword);
}
BENCHMARK(BM_TypeAheadSearch)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ReverseGeocode(benchmark::State& state) {
    const auto atlas = MapData::current();
    static const Coordinate kPoints[] = {
        mapkit::DeviceLocation::kDefault, {31.231916, 121.481501}, {31.1000, 121.6000}};
    const Coordinate point = kPoints[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapEngine::reverseGeocode(*atlas, point));
    }
}
BENCHMARK(BM_ReverseGeocode)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
