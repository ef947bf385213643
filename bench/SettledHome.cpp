/*
 * Builds one logged-in application session and times repaints of its window for the home frame
 * benchmarks. The SettledHome constructor starts the in-process service, launches the application
 * at a fixed location and runs the edition's login function. It then waits for the map home to
 * show its text, vehicle pins and order states, and only then sets home_. runHomeFrameBenchmarks
 * builds that session once and registers two benchmarks that share it through paintHomeFrames: one
 * repaints the window as it stands, the other moves the map between two centres before each frame.
 */
#include "SettledHome.h"

#include <ctime>
#include <iostream>

#include "app/AppDelegate.h"
#include "map/Geo.h"
#include "render/Bitmap.h"
#include "render/Renderer.h"

namespace bench {

namespace {

// 1000 / 120 ≈ 8.33 ms; it is only reported as a counter, and no frame is checked against it.
constexpr double kFrameBudgetMs = 1000.0 / 120;
constexpr mapkit::Coordinate kPeoplesSquare{31.230416, 121.473701};

// This thread's processor time in milliseconds; for example, tv_sec 2 and tv_nsec 500000 give
// 2000.5.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

// standIn_ is declared before driver_, so the service and its environment variables exist before
// the driver is built and the application launched.
SettledHome::SettledHome(const std::string& serviceName, LogIn logIn) : standIn_(serviceName) {
    render::Renderer::installPlatformServices();
    driver_.useRealClock();
    driver_.setLocation(kPeoplesSquare);
    driver_.launch(std::make_shared<app::AppDelegate>());
    // On a failed login home_ stays empty, and runHomeFrameBenchmarks reports that and returns 1.
    if (!logIn(driver_)) {
        return;
    }
    auto home = std::dynamic_pointer_cast<home::MapHomeController>(driver_.topScreen());
    // The condition is checked through waitUntil with a limit of 30, and home is captured so that
    // its pins and order states can be read on each check.
    bool ready = home && driver_.waitUntil(
                             [&] {
                                 return driver_.isTextVisible("位置:.+") &&
                                        !home->vehiclePins().VehicleLocationArr().empty() &&
                                        !home->orderStatesArray().empty();
                             },
                             30);
    if (ready) {
        // Waiting for animations to end means the measured frames show a screen at rest.
        driver_.waitForAnimationToEnd();
        home_ = home;
    }
}

// session.home() must be set, because its map view is dereferenced at once. moved is the
// coordinate `step` points to the right of the view's centre.
void paintHomeFrames(benchmark::State& state, SettledHome& session, double step) {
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

    // With a step of 10, frames alternate between the two centres already painted, so each frame
    // moves the map 10 points without fetching new tiles.
    bool atStart = true;
    double threadMs = 0;
    for (auto _ : state) {
        if (step != 0) {
            map.setCenterCoordinate(atStart ? moved : start, false);
            atStart = !atStart;
        }
        // Only the repaint is timed; the centre change before it is not.
        double before = threadMilliseconds();
        renderer.renderInto(session.window(), bitmap);
        threadMs += threadMilliseconds() - before;
    }
    // Restoring the start centre lets the next benchmark on the same session begin from the same
    // place.
    map.setCenterCoordinate(start, false);
    state.counters["pins"] =
        static_cast<double>(session.home()->vehiclePins().VehicleLocationArr().size());
    state.counters["frame_budget_ms"] = kFrameBudgetMs;
    // Dividing only when there were iterations avoids a division by zero.
    state.counters["thread_ms"] =
        state.iterations() > 0 ? threadMs / static_cast<double>(state.iterations()) : 0;
}

int runHomeFrameBenchmarks(int argc, char** argv, const std::string& edition,
                           SettledHome::LogIn logIn) {
    // Initialize takes the benchmark library's flags from argc and argv before the slow login
    // runs.
    benchmark::Initialize(&argc, argv);
    SettledHome session("ondrel-" + edition + "-home-bench", logIn);
    if (!session.home()) {
        std::cerr << "The " << edition << " home did not come up.\n";
        return 1;
    }
    // For the edition "Personal" this registers "BM_PersonalHomeFrame". Both lambdas hold session
    // by reference, and session lives until RunSpecifiedBenchmarks has returned.
    benchmark::RegisterBenchmark(
        ("BM_" + edition + "HomeFrame").c_str(),
        [&](benchmark::State& state) { paintHomeFrames(state, session, 0); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        ("BM_" + edition + "HomePannedFrame").c_str(),
        [&](benchmark::State& state) { paintHomeFrames(state, session, 10); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
