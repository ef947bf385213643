// Peak memory of the personal main road, in-process against the stand-in service over loopback:
// login, the home with the map located in 人民广场 and the city's service buttons, the on-call
// form opened from its button with a destination and its estimate over a real route of the
// shipped map, and the order posted into the dispatch screen, each screen painted as the window
// would paint it. The enterprise main road's bench (order_journey_bench) is the comparison.
//
// BM_PersonalJourneyPeakMemory  counters: peak_MB (the process's peak resident size at the end
//                               of the journey; the budget is 100 MB), reached (1 when the
//                               dispatch screen was reached)
#include <benchmark/benchmark.h>

#include <memory>

#include "JourneySteps.h"
#include "StandInService.h"
#include "app/AppDelegate.h"
#include "booking_personal/WithinCallViewController.h"
#include "home/MapHomeController.h"
#include "orders/UseCarReasonPersonController.h"
#include "render/Renderer.h"
#include "testing/AppDriver.h"

namespace {

constexpr mapkit::Coordinate kPeoplesSquare{31.230416, 121.473701};

// The home once it has located the device and shows the city's service buttons.
bool homeLocated(uitest::AppDriver& driver) {
    auto home = std::dynamic_pointer_cast<home::MapHomeController>(driver.topScreen());
    return home &&
           driver.waitUntil(
               [&] { return driver.isTextVisible("位置:.+") && !home->orderStatesArray().empty(); },
               30);
}

bool reachDispatchScreen(uitest::AppDriver& driver, render::Renderer& renderer) {
    if (!bench::logInAsPersonalCustomer(driver) || !homeLocated(driver)) {
        return false;
    }
    renderer.render(driver.window());
    if (!driver.tapText("随叫随到")) {
        return false;
    }
    auto form =
        std::dynamic_pointer_cast<booking_personal::WithinCallViewController>(driver.topScreen());
    if (!form) {
        return false;
    }
    form->reloadCityName_andLat_andLog_city_andIsmark("东方明珠上海市浦东新区世纪大道1号",
                                                      "31.239663", "121.499809", "上海市", false);
    return bench::submitOnceEstimated<orders::UseCarReasonPersonController>(driver, renderer,
                                                                            *form);
}

void BM_PersonalJourneyPeakMemory(benchmark::State& state) {
    bench::StandInService standIn("ondrel-personal-journey-bench");
    render::Renderer::installPlatformServices();
    render::Renderer renderer;

    bool reached = false;
    for (auto _ : state) {
        uitest::AppDriver driver;
        driver.useRealClock();
        driver.setLocation(kPeoplesSquare);
        driver.launch(std::make_shared<app::AppDelegate>());
        reached = reachDispatchScreen(driver, renderer);
    }
    state.counters["peak_MB"] = bench::peakResidentMegabytes();
    state.counters["reached"] = reached ? 1 : 0;
}
BENCHMARK(BM_PersonalJourneyPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
