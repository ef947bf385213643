// Painting the enterprise home as the window paints it, once its map tiles are cached: the map
// with the device's position, the vehicles' pins, the address bar, the service buttons, the
// recentre button and the centre marker, after logging in against the stand-in service
// in-process. The budget is one frame at 120 Hz (8.33 ms).
//
// BM_EnterpriseHomeFrame        the whole window repainted as it stands
// BM_EnterpriseHomePannedFrame  the whole window with the map moved 10 points each frame, as a
//                               drag moves it
// counters: pins (vehicles on the map), frame_budget_ms, thread_ms (this thread's processor time
//           per frame, which a busy machine does not inflate)
#include <benchmark/benchmark.h>

#include <ctime>
#include <iostream>
#include <memory>

#include "JourneySteps.h"
#include "StandInService.h"
#include "app/AppDelegate.h"
#include "booking_enterprise/RootViewController.h"
#include "map/Geo.h"
#include "render/Bitmap.h"
#include "render/Renderer.h"
#include "testing/AppDriver.h"
#include "ui/Window.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 120;
// The device stands in 人民广场, among the demo's vehicles.
constexpr mapkit::Coordinate kPeoplesSquare{31.230416, 121.473701};

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The application logged in once for every benchmark, on the enterprise home once it shows the
// address, the vehicles and the service buttons and has come to rest.
class SettledHome {
  public:
    SettledHome() : standIn_("ondrel-home-bench") {
        render::Renderer::installPlatformServices();
        driver_.useRealClock();
        driver_.setLocation(kPeoplesSquare);
        driver_.launch(std::make_shared<app::AppDelegate>());
        if (!bench::logInAsEnterpriseCustomer(driver_)) {
            return;
        }
        auto home =
            std::dynamic_pointer_cast<booking_enterprise::RootViewController>(driver_.topScreen());
        bool ready = home && driver_.waitUntil(
                                 [&] {
                                     return driver_.isTextVisible("位置:.+") &&
                                            !home->vehiclePins().VehicleLocationArr().empty() &&
                                            !home->orderStatesArray().empty();
                                 },
                                 30);
        if (ready) {
            driver_.waitForAnimationToEnd();
            home_ = home;
        }
    }

    ui::Window& window() { return driver_.window(); }
    // None when the home never came up.
    const std::shared_ptr<booking_enterprise::RootViewController>& home() const { return home_; }

  private:
    bench::StandInService standIn_;
    uitest::AppDriver driver_;
    std::shared_ptr<booking_enterprise::RootViewController> home_;
};

// Runs the frames with the home's map moved by `step` points before each (none when zero).
void paintFrames(benchmark::State& state, SettledHome& session, double step) {
    auto& map = *session.home()->mapView();
    auto start = map.centerCoordinate();
    auto moved = map.coordinateAt({map.bounds().center().x + step, map.bounds().center().y});
    render::Renderer renderer;
    render::Bitmap bitmap = renderer.render(session.window());
    // Both places painted once, so every tile a frame needs is cached.
    map.setCenterCoordinate(moved, false);
    renderer.renderInto(session.window(), bitmap);
    map.setCenterCoordinate(start, false);
    renderer.renderInto(session.window(), bitmap);

    bool atStart = true;
    double threadMs = 0;
    for (auto _ : state) {
        if (step != 0) {
            map.setCenterCoordinate(atStart ? moved : start, false);
            atStart = !atStart;
        }
        double before = threadMilliseconds();
        renderer.renderInto(session.window(), bitmap);
        threadMs += threadMilliseconds() - before;
    }
    map.setCenterCoordinate(start, false);
    state.counters["pins"] =
        static_cast<double>(session.home()->vehiclePins().VehicleLocationArr().size());
    state.counters["frame_budget_ms"] = kFrameBudgetMs;
    state.counters["thread_ms"] =
        state.iterations() > 0 ? threadMs / static_cast<double>(state.iterations()) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SettledHome session;
    if (!session.home()) {
        std::cerr << "The enterprise home did not come up.\n";
        return 1;
    }
    benchmark::RegisterBenchmark("BM_EnterpriseHomeFrame", [&](benchmark::State& state) {
        paintFrames(state, session, 0);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_EnterpriseHomePannedFrame", [&](benchmark::State& state) {
        paintFrames(state, session, 10);
    })->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
