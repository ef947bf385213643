// How the map engine's routing and place search grow with the size of the map, on synthetic
// grid cities of 1,000 to 100,000 road nodes, and type-ahead over ten times the shipped places.
//
// BM_RouteAcrossGrid/N       a route corner to corner across a grid city of about N nodes
//                            (aim: under 5 ms at 100,000)
// BM_TypeAheadOnGrid/N       a two-character keyword over the grid city's N/10 places
// BM_TypeAheadTenfold/K      the shipped 上海市 with every place ten times (aim: under 1 ms)
//
// The grid city has no expressway, as many real cities' centres have none: the route's estimate
// must come from the roads the data holds.

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "map/CityEngine.h"
#include "map/MapAtlas.h"
#include "map/MapData.h"
#include "map/MapEngine.h"

namespace {

using mapkit::CityEngine;
using mapkit::CityMap;
using mapkit::Coordinate;

constexpr Coordinate kCorner{31.0, 121.0};
constexpr double kSpacingDegrees = 0.0015;  // about 150 m between crossings

const char* const kNameStarts[] = {"东方", "华夏", "新民", "长宁", "金桥", "银河", "明珠", "海港",
                                   "天目", "光明", "和平", "永安", "春申", "梅园", "松林", "晨阳"};
const char* const kNameEnds[] = {"大厦", "广场", "医院", "学校", "公寓",
                                 "花园", "中心", "商场", "酒店", "公园"};

mapkit::RoadClass classOfLine(int line) {
    if (line % 8 == 0) {
        return mapkit::RoadClass::Primary;
    }
    return line % 4 == 0 ? mapkit::RoadClass::Secondary : mapkit::RoadClass::Local;
}

Coordinate crossing(int row, int column) {
    return {kCorner.latitude + row * kSpacingDegrees, kCorner.longitude + column * kSpacingDegrees};
}

void addDistrict(CityMap& city, int side) {
    mapkit::District district;
    district.name = "网格区";
    const Coordinate far = crossing(side, side);
    mapkit::Ring ring = {
        kCorner, {kCorner.latitude, far.longitude}, far, {far.latitude, kCorner.longitude}};
    district.area.push_back({{ring}});
    for (const Coordinate& point : ring) {
        district.bounds.add(point);
    }
    district.label = crossing(side / 2, side / 2);
    city.bounds.add(district.bounds);
    city.districts.push_back(std::move(district));
}

void addRoads(CityMap& city, int side) {
    for (int line = 0; line < side; ++line) {
        for (bool across : {true, false}) {
            mapkit::Road road;
            road.name = std::to_string(line) + (across ? "横路" : "纵路");
            road.roadClass = classOfLine(line);
            for (int k = 0; k < side; ++k) {
                road.line.push_back(across ? crossing(line, k) : crossing(k, line));
                road.bounds.add(road.line.back());
            }
            city.roads.push_back(std::move(road));
        }
    }
}

void addPlaces(CityMap& city, int side, int count) {
    for (int i = 0; i < count; ++i) {
        mapkit::Poi poi;
        poi.name = std::string(kNameStarts[i % 16]) + kNameEnds[(i / 16) % 10] +
                   std::to_string(i / 160 + 1) + "号";
        poi.address = std::to_string(i % side) + "横路" + std::to_string(i) + "号";
        poi.district = "网格区";
        poi.poiClass = static_cast<mapkit::PoiClass>(i % 12);
        poi.location = crossing(i % side, (i * 7) % side);
        city.pois.push_back(std::move(poi));
    }
}

// A square grid city of about `nodes` crossings, with a place for every ten of them.
std::shared_ptr<const CityEngine> gridCity(int nodes) {
    auto city = std::make_shared<CityMap>();
    city->cityId = 990100;
    city->name = "网格市";
    city->province = "网格市";
    const int side = static_cast<int>(std::lround(std::sqrt(nodes)));
    addDistrict(*city, side);
    city->center = crossing(side / 2, side / 2);
    addRoads(*city, side);
    addPlaces(*city, side, nodes / 10);
    return std::make_shared<CityEngine>(std::move(city));
}

std::shared_ptr<const CityEngine> cachedGridCity(int nodes) {
    static std::map<int, std::shared_ptr<const CityEngine>> made;
    auto& city = made[nodes];
    if (!city) {
        city = gridCity(nodes);
    }
    return city;
}

void BM_RouteAcrossGrid(benchmark::State& state) {
    const auto engine = cachedGridCity(static_cast<int>(state.range(0)));
    const int side = static_cast<int>(std::lround(std::sqrt(state.range(0))));
    const Coordinate from = crossing(0, 0);
    const Coordinate to = crossing(side - 1, side - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine->planner().route(from, to));
    }
    state.counters["nodes"] = static_cast<double>(engine->graph().nodeCount());
}
BENCHMARK(BM_RouteAcrossGrid)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond);

void BM_TypeAheadOnGrid(benchmark::State& state) {
    const auto engine = cachedGridCity(static_cast<int>(state.range(0)));
    std::vector<mapkit::PlaceIndex::Match> matches;
    const std::string keyword = "明珠";
    for (auto _ : state) {
        matches.clear();
        engine->places().match(keyword, matches);
        benchmark::DoNotOptimize(matches.data());
    }
    state.counters["entries"] = static_cast<double>(engine->places().entries().size());
    state.counters["matches"] = static_cast<double>(matches.size());
}
BENCHMARK(BM_TypeAheadOnGrid)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMicrosecond);

// The shipped 上海市 with each place listed ten times under a numbered name.
std::shared_ptr<const mapkit::MapAtlas> tenfoldAtlas() {
    static const auto atlas = [] {
        auto shipped = mapkit::MapData::current();
        auto city = std::make_shared<CityMap>(*shipped->cityNamed("上海市"));
        const auto original = city->pois;
        for (int copy = 2; copy <= 10; ++copy) {
            for (mapkit::Poi poi : original) {
                poi.name += std::to_string(copy) + "号楼";
                city->pois.push_back(std::move(poi));
            }
        }
        std::vector<std::shared_ptr<const CityMap>> cities{std::move(city)};
        return std::make_shared<const mapkit::MapAtlas>(std::move(cities),
                                                        std::vector<mapkit::LandArea>{}, 1);
    }();
    return atlas;
}

void BM_TypeAheadTenfold(benchmark::State& state) {
    const auto atlas = tenfoldAtlas();
    static const char* const kKeywords[] = {"虹桥", "pudong", "浦东机场", "p", "人"};
    mapkit::CitySearchOption option;
    option.pageCapacity = 15;
    option.keyword = kKeywords[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(mapkit::MapEngine::searchPlaces(*atlas, option, kCorner));
    }
    state.SetLabel(option.keyword);
    state.counters["places"] = static_cast<double>(atlas->cities().front()->pois.size());
}
BENCHMARK(BM_TypeAheadTenfold)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
