// Painting speed and tile memory of the map view, over the shipped map of central 上海市 at
// scale 2 on a phone-sized view (320 x 568 points).
//
// BM_MapCachedFrame      a full-screen frame whose tiles are cached, moved 10 points each time
//                        as a drag moves it (aim: under 1 ms)
// BM_MapColdFrame/Z      a full screen painted complete with no tile cached, at zoom 12.1 (the
//                        homes' 0.1° region) and 13 to 17 (alarm above 16 ms)
// BM_MapBudgetedFrames/Z/B the same with the interactive window's 8 ms frame budget, with every
//                        core kept busy meanwhile when B is 1: counters give the slowest frame
//                        (wall clock, and this thread's processor time, which a busy machine
//                        does not inflate) and how many frames it took (aim: none over 8 ms)
// BM_MapTileMemory       tile memory while panning across the city, and after the map is hidden
//                        (bound: under 32 MB)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/RunLoop.h"
#include "map/MapData.h"
#include "map/MapView.h"
#include "render/Bitmap.h"
#include "render/Renderer.h"
#include "ui/View.h"

namespace {

constexpr mapkit::Coordinate kPeoplesSquare{31.230416, 121.473701};
const ui::Rect kScreen{0, 0, 320, 568};

// This thread's processor time in milliseconds: on a busy machine, what a frame itself cost.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::shared_ptr<mapkit::MapView> makeMap(double zoom) {
    static bool prepared = [] {
        render::Renderer::installPlatformServices();
        mapkit::MapData::current();  // the load is not what is measured
        return true;
    }();
    static_cast<void>(prepared);
    auto map = mapkit::MapView::create(kScreen);
    map->setCenterCoordinate(kPeoplesSquare, false);
    map->setZoomLevel(zoom, false);
    return map;
}

double zoomOf(const benchmark::State& state) {
    return static_cast<double>(state.range(0)) / 10;
}

void BM_MapCachedFrame(benchmark::State& state) {
    auto map = makeMap(12.1);
    render::Renderer renderer;
    render::Bitmap bitmap = renderer.render(*map);
    mapkit::Coordinate there = map->coordinateAt({170, 284});
    renderer.renderInto(*map, bitmap);
    map->setCenterCoordinate(there, false);
    renderer.renderInto(*map, bitmap);
    bool atStart = true;
    for (auto _ : state) {
        map->setCenterCoordinate(atStart ? there : kPeoplesSquare, false);
        atStart = !atStart;
        renderer.renderInto(*map, bitmap);
    }
    state.counters["tiles"] = static_cast<double>(map->tileCount());
}
BENCHMARK(BM_MapCachedFrame)->Unit(benchmark::kMillisecond);

void BM_MapColdFrame(benchmark::State& state) {
    render::Renderer renderer;
    render::Bitmap bitmap(640, 1136);
    for (auto _ : state) {
        state.PauseTiming();
        auto map = makeMap(zoomOf(state));
        state.ResumeTiming();
        renderer.renderInto(*map, bitmap);
    }
}
BENCHMARK(BM_MapColdFrame)->Arg(121)->DenseRange(130, 170, 10)->Unit(benchmark::kMillisecond);

// Keeps every core of the machine busy while it lives, as other programs would.
class BusyMachine {
  public:
    BusyMachine() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            spinners_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                    benchmark::DoNotOptimize(stop_);
                }
            });
        }
    }
    ~BusyMachine() {
        stop_ = true;
        for (auto& spinner : spinners_) {
            spinner.join();
        }
    }

  private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

void BM_MapBudgetedFrames(benchmark::State& state) {
    std::optional<BusyMachine> busy;
    if (state.range(1) != 0) {
        busy.emplace();
    }
    render::Renderer renderer;
    renderer.setFrameBudget(0.008);
    render::Bitmap bitmap(640, 1136);
    auto& loop = foundation::RunLoop::main();
    double slowest = 0;
    double slowestCpu = 0;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto map = makeMap(zoomOf(state));
        state.ResumeTiming();
        // Frames as the window paints them, until the map asks for no further one.
        for (int frame = 0; frame < 20; ++frame) {
            auto started = std::chrono::steady_clock::now();
            double startedCpu = threadMilliseconds();
            renderer.renderInto(*map, bitmap);
            std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - started;
            slowest = std::max(slowest, spent.count());
            slowestCpu = std::max(slowestCpu, threadMilliseconds() - startedCpu);
            ++frames;
            unsigned long generation = ui::View::displayGeneration();
            loop.runUntilIdle();
            if (ui::View::displayGeneration() == generation) {
                break;
            }
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["slowest_frame_cpu_ms"] = slowestCpu;
    state.counters["frames_to_complete"] =
        benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
// Zoom (x10) and whether every core is kept busy meanwhile.
BENCHMARK(BM_MapBudgetedFrames)
    ->ArgsProduct({{121, 130, 140, 150, 160, 170}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_MapTileMemory(benchmark::State& state) {
    render::Renderer renderer;
    render::Bitmap bitmap(640, 1136);
    double peak = 0;
    double hidden = 0;
    for (auto _ : state) {
        auto map = makeMap(13);
        for (int step = 0; step < 40; ++step) {
            map->setCenterCoordinate({kPeoplesSquare.latitude + (step % 5) * 0.02,
                                      kPeoplesSquare.longitude + (step / 5) * 0.02},
                                     false);
            renderer.renderInto(*map, bitmap);
            peak = std::max(peak, static_cast<double>(map->tileBytes()));
        }
        map->viewWillDisappear();
        hidden = static_cast<double>(map->tileBytes());
    }
    state.counters["peak_tile_MB"] = peak / (1024 * 1024);
    state.counters["hidden_tile_MB"] = hidden / (1024 * 1024);
}
BENCHMARK(BM_MapTileMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
