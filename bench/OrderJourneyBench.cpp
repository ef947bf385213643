// Peak memory of the enterprise main road, in-process against the stand-in service over loopback:
// login, the home, the on-call form with a destination and its estimate over a real route of the
// shipped map, and the reason step, each screen painted as the window would paint it.
//
// BM_OrderJourneyPeakMemory  counters: peak_MB (the process's peak resident size at the end of
//                            the journey; the budget is 100 MB), reached (1 when the reason step
//                            was reached)
#include <benchmark/benchmark.h>

#include <memory>

#include "JourneySteps.h"
#include "StandInService.h"
#include "app/AppDelegate.h"
#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "render/Renderer.h"
#include "testing/AppDriver.h"
#include "ui/NavigationController.h"

namespace {

// The on-call form as the home opens it at the device's fix in 人民广场.
std::shared_ptr<booking_enterprise::FastCarViewController> openOnCallForm(
    uitest::AppDriver& driver) {
    auto form = booking_enterprise::FastCarViewController::create();
    form->City_Name = "上海市";
    form->address = "上海市黄浦区人民大道120号";
    form->yuyuelat = "31.230416";
    form->yuyuelng = "121.473701";
    form->nowAddress = form->address;
    form->latitude = form->yuyuelat;
    form->longtitude = form->yuyuelng;
    auto top = driver.topScreen();
    if (!top || !top->navigationController()) {
        return nullptr;
    }
    top->navigationController()->push(form, false);
    driver.settle();
    return form;
}

bool reachReasonStep(uitest::AppDriver& driver, render::Renderer& renderer) {
    if (!bench::logInAsEnterpriseCustomer(driver)) {
        return false;
    }
    renderer.render(driver.window());
    auto form = openOnCallForm(driver);
    if (!form) {
        return false;
    }
    form->loadName_andTelphone_andindexRow("孙强", "13811110003", 1);
    form->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "东方明珠", "31.239663", "121.499809", false, "上海市", false);
    return bench::submitOnceEstimated<booking_enterprise::UseCarReasonViewController>(
        driver, renderer, *form);
}

void BM_OrderJourneyPeakMemory(benchmark::State& state) {
    bench::StandInService standIn("ondrel-journey-bench");
    render::Renderer::installPlatformServices();
    render::Renderer renderer;

    bool reached = false;
    for (auto _ : state) {
        uitest::AppDriver driver;
        driver.useRealClock();
        driver.launch(std::make_shared<app::AppDelegate>());
        reached = reachReasonStep(driver, renderer);
    }
    state.counters["peak_MB"] = bench::peakResidentMegabytes();
    state.counters["reached"] = reached ? 1 : 0;
}
BENCHMARK(BM_OrderJourneyPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
