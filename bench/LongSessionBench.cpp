// A long session in one process: the personal home's map panned four times and recentred, then
// the on-call form opened, its destination found by typing "东方明珠" into the place search key by
// key, the estimate of the route waited for, and the form closed; round after round, in-process
// against the stand-in service (whose own record of requests is cleared each round). The heap in
// use (glibc's mallinfo2) is read every 50 rounds after a warm-up that fills the caches. A warm
// cache shows as one jump and then flat steps; a record that keeps every search shows the same
// growth in every step.
//
// BM_LongSessionHeap  counters: warmup_rounds, rounds (after the warm-up), step_rounds,
//                     growth_B_per_round (the median growth per round over the 50-round steps;
//                     the budget is 300 B), heap_MB (in use at the end), completed (1 when every
//                     round took all its steps), forms_kept (forms still alive when the next
//                     round began: a screen kept after it closed)
// The growth of each step is printed too. Arguments after the benchmark's own:
// --warmup=N and --steps=N (defaults 200 and 6). The map's caches keep filling for about 200
// rounds, falling from about 400 B a round to under 100, so a shorter warm-up measures them.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "JourneySteps.h"
#include "SettledHome.h"
#include "booking_personal/WithinCallViewController.h"

namespace {

constexpr int kStepRounds = 50;

struct Options {
    int warmup = 200;
    int steps = 6;
};

Options options;

// The form of the last round, which should be gone once closed, and how many were not. Only the
// last one is watched: a weak reference holds the memory of an object made with make_shared.
std::weak_ptr<ui::ViewController> lastForm;
int formsKept = 0;

void checkLastFormGone() {
    if (!lastForm.expired()) {
        ++formsKept;
    }
    lastForm.reset();
}

double heapInUseBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

// Four drags across the map, each of which makes the home look up the address under the centre,
// then the recentre button, which does it once more.
bool panAndRecentre(uitest::AppDriver& driver, home::MapHomeController& home) {
    const ui::Point centre = driver.screenPoint(50, 55);
    const double offsets[][2] = {{60, 0}, {0, 60}, {-60, 0}, {0, -60}};
    for (const auto& offset : offsets) {
        if (!driver.swipe(centre, {centre.x + offset[0], centre.y + offset[1]}) ||
            !driver.waitForAnimationToEnd()) {
            return false;
        }
    }
    return driver.tapView(*home.recentreButton()) && driver.waitForAnimationToEnd();
}

// The on-call form with a destination found by the place search and the route's estimate, then
// back to the home.
bool searchAndEstimate(uitest::AppDriver& driver, home::MapHomeController& home) {
    checkLastFormGone();
    if (!driver.tapText("随叫随到") || !driver.waitForAnimationToEnd()) {
        return false;
    }
    auto form =
        std::dynamic_pointer_cast<booking_personal::WithinCallViewController>(driver.topScreen());
    if (!form || !driver.tapText("请选择目的地") || !driver.waitForAnimationToEnd() ||
        !driver.tapText("请输入地址") || !driver.typeText("东方明珠") ||
        !driver.waitUntil([&] { return driver.isTextVisible("世纪大道1号"); }) ||
        !driver.tapText("世纪大道1号")) {
        return false;
    }
    const bool estimated = driver.waitUntil([&] { return form->estimate()->isPresent(); }, 30);
    lastForm = form;
    form.reset();
    return estimated && driver.back() &&
           driver.waitUntil([&] { return driver.topScreen().get() == &home; }) &&
           driver.waitForAnimationToEnd();
}

// The stand-in service runs in this process and records every request it receives; that record
// is the stand-in's, which a real service keeps elsewhere, so it is cleared after each round.
bool round(bench::SettledHome& session) {
    auto& driver = session.driver();
    auto& home = *session.home();
    const bool done = panAndRecentre(driver, home) && searchAndEstimate(driver, home);
    session.standIn().clearRequestLog();
    return done;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_LongSessionHeap(benchmark::State& state) {
    // Map answers on the next turn of the loop, so that the rounds are not spent waiting.
    setenv("ONDREL_MAP_LATENCY", "0", 1);
    bench::SettledHome session("ondrel-long-session-bench", &bench::logInAsPersonalCustomer);
    bool completed = session.home() != nullptr;
    std::vector<double> perRound;
    for (auto _ : state) {
        for (int i = 0; completed && i < options.warmup; ++i) {
            completed = round(session);
        }
        double before = heapInUseBytes();
        for (int step = 0; completed && step < options.steps; ++step) {
            for (int i = 0; completed && i < kStepRounds; ++i) {
                completed = round(session);
            }
            const double after = heapInUseBytes();
            perRound.push_back((after - before) / kStepRounds);
            std::cout << "step " << step + 1 << ": " << perRound.back() << " B a round\n";
            before = after;
        }
    }
    state.counters["warmup_rounds"] = options.warmup;
    state.counters["rounds"] = static_cast<double>(perRound.size()) * kStepRounds;
    state.counters["step_rounds"] = kStepRounds;
    state.counters["growth_B_per_round"] = median(perRound);
    state.counters["heap_MB"] = heapInUseBytes() / (1024.0 * 1024.0);
    state.counters["completed"] = completed ? 1 : 0;
    checkLastFormGone();
    state.counters["forms_kept"] = formsKept;
}
BENCHMARK(BM_LongSessionHeap)->Iterations(1)->Unit(benchmark::kSecond);

void readOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--warmup=", 0) == 0) {
            options.warmup = std::max(0, std::atoi(argument.c_str() + 9));
        } else if (argument.rfind("--steps=", 0) == 0) {
            options.steps = std::max(1, std::atoi(argument.c_str() + 8));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    readOptions(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
