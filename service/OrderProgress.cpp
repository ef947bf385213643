#include "service/OrderProgress.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "service/OrderLifecycle.h"

namespace service {

namespace {

// How often the progress looks at the orders; a step lasts at least this long.
constexpr std::chrono::seconds kTick{1};

}  // namespace

void OrderProgress::start(long long stepSeconds) {
    if (stepSeconds <= 0 || thread_.joinable()) {
        return;
    }
    stopping_ = false;
    thread_ = std::thread([this, stepSeconds] { run(stepSeconds); });
}

void OrderProgress::stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    thread_.join();
}

void OrderProgress::run(long long stepSeconds) {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (stopRequested_.wait_for(lock, kTick, [this] { return stopping_; })) {
                return;
            }
        }
        try {
            std::scoped_lock stateLock(state_.mutex());
            OrderLifecycle(state_).advanceDue(std::time(nullptr), stepSeconds);
        } catch (const std::exception& error) {
            // An order that cannot move (no vehicle in the demo data) waits for the next tick.
            std::cerr << "ondrel-service: order progress: " << error.what() << "\n";
        }
    }
}

}  // namespace service
