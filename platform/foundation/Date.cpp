/*
 * Answers the present moment from the system clock. While a test has pinned it, the answer is the
 * pinned date plus how far the main run loop's clock has moved since the pin. now() and both
 * testing calls share one mutex-guarded, function-local state.
 */
#include "foundation/Date.h"

#include <chrono>
#include <mutex>
#include <optional>

#include "foundation/RunLoop.h"

namespace foundation {

namespace {

// The pinned moment and the run loop's time when it was pinned.
struct PinnedNow {
    std::mutex mutex;
    std::optional<Date> date;
    double loopTimeAtPin = 0;
};

PinnedNow& pinned() {
    static PinnedNow instance;
    return instance;
}

}  // namespace

Date Date::now() {
    auto& state = pinned();
    {
        std::lock_guard lock(state.mutex);
        if (state.date) {
            // Example: pinned to D at loop time 10, now() at loop time 12.5 answers D plus 2.5
            // seconds.
            return state.date->addingSeconds(RunLoop::main().now() - state.loopTimeAtPin);
        }
    }
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // duration<double> turns clock ticks into fractional seconds.
    return Date(std::chrono::duration<double>(sinceEpoch).count());
}

void Date::setNowForTesting(Date date) {
    auto& state = pinned();
    std::lock_guard lock(state.mutex);
    state.date = date;
    state.loopTimeAtPin = RunLoop::main().now();
}

void Date::resetNowForTesting() {
    auto& state = pinned();
    std::lock_guard lock(state.mutex);
    state.date.reset();
}

}  // namespace foundation
