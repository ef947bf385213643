#include "foundation/RunLoop.h"

#include <algorithm>

namespace foundation {

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

RunLoop::RunLoop()
    : epoch_(std::chrono::steady_clock::now()), mainThread_(std::this_thread::get_id()) {}

double RunLoop::realNow() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

double RunLoop::now() const {
    std::lock_guard lock(mutex_);
    return virtual_ ? virtualNow_ : realNow();
}

void RunLoop::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
    }
    wake_.notify_all();
}

void RunLoop::postAfter(double seconds, Task task) {
    double due = now() + std::max(0.0, seconds);
    enqueueDelayed(due, Delayed{std::move(task), nullptr});
}

std::shared_ptr<Timer> RunLoop::scheduleTimer(double interval, bool repeats, Timer::Action action) {
    auto timer =
        std::shared_ptr<Timer>(new Timer(std::max(0.0, interval), repeats, std::move(action)));
    enqueueDelayed(now() + timer->interval(), Delayed{nullptr, timer});
    return timer;
}

void RunLoop::enqueueDelayed(double due, Delayed entry) {
    {
        std::lock_guard lock(mutex_);
        delayed_.emplace(DueKey{due, sequence_++}, std::move(entry));
    }
    wake_.notify_all();
}

void RunLoop::useVirtualClock() {
    std::lock_guard lock(mutex_);
    virtual_ = true;
    virtualNow_ = 0;
}

void RunLoop::useRealClock() {
    std::lock_guard lock(mutex_);
    virtual_ = false;
    epoch_ = std::chrono::steady_clock::now();
}

bool RunLoop::popDue(double upTo, Delayed& out, double& due) {
    std::lock_guard lock(mutex_);
    // Invalidated timers are dropped as they come up, so they never count as pending work.
    while (!delayed_.empty()) {
        auto first = delayed_.begin();
        if (first->second.timer && !first->second.timer->isValid()) {
            delayed_.erase(first);
            continue;
        }
        if (first->first.first > upTo) {
            return false;
        }
        due = first->first.first;
        out = std::move(first->second);
        delayed_.erase(first);
        return true;
    }
    return false;
}

void RunLoop::fire(Delayed& entry, double due) {
    if (entry.task) {
        entry.task();
        return;
    }
    auto timer = entry.timer;
    if (!timer->isValid()) {
        return;
    }
    if (!timer->repeats()) {
        timer->invalidate();
    }
    timer->action_(*timer);
    if (timer->repeats() && timer->isValid()) {
        // A zero interval would spin forever; such a timer fires once per turn instead.
        double next = due + std::max(timer->interval(), 1e-3);
        enqueueDelayed(next, Delayed{nullptr, timer});
    }
}

// Runs what is ready now: every posted task, then every due delayed entry. Answers whether
// anything ran.
bool RunLoop::runReady() {
    bool ran = false;
    for (;;) {
        std::vector<Task> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(posted_);
        }
        for (auto& task : batch) {
            task();
            ran = true;
        }
        Delayed entry;
        double due = 0;
        if (popDue(now(), entry, due)) {
            fire(entry, due);
            ran = true;
            continue;
        }
        std::lock_guard lock(mutex_);
        if (posted_.empty()) {
            return ran;
        }
    }
}

void RunLoop::runUntilIdle() {
    runReady();
}

void RunLoop::advance(double seconds) {
    double target = now() + std::max(0.0, seconds);
    runReady();
    for (;;) {
        Delayed entry;
        double due = 0;
        if (!popDue(target, entry, due)) {
            break;
        }
        {
            std::lock_guard lock(mutex_);
            if (virtual_) {
                virtualNow_ = std::max(virtualNow_, due);
            }
        }
        fire(entry, due);
        runReady();
    }
    {
        std::lock_guard lock(mutex_);
        if (virtual_) {
            virtualNow_ = std::max(virtualNow_, target);
        }
    }
    runReady();
}

bool RunLoop::runOnce(double maxWaitSeconds) {
    if (runReady()) {
        return true;
    }
    {
        std::unique_lock lock(mutex_);
        double wait = maxWaitSeconds;
        if (!delayed_.empty()) {
            double untilDue = delayed_.begin()->first.first - (virtual_ ? virtualNow_ : realNow());
            wait = std::min(wait, std::max(0.0, untilDue));
        }
        if (posted_.empty() && !stopped_ && wait > 0) {
            wake_.wait_for(lock, std::chrono::duration<double>(wait));
        }
    }
    return runReady();
}

void RunLoop::run() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = false;
    }
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopped_) {
                return;
            }
        }
        runOnce(0.25);
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
}

void RunLoop::reset() {
    dropPendingWork();
    std::lock_guard lock(mutex_);
    virtualNow_ = 0;
    stopped_ = false;
}

void RunLoop::dropPendingWork() {
    // The dropped work is destroyed outside the lock, at the end of each round: its captures'
    // destructors may post again, and the next round drops that too.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<Task> posted;
        std::map<DueKey, Delayed> delayed;
        {
            std::lock_guard lock(mutex_);
            if (posted_.empty() && delayed_.empty()) {
                return;
            }
            posted.swap(posted_);
            delayed.swap(delayed_);
        }
    }
}

std::size_t RunLoop::pendingCount() const {
    std::lock_guard lock(mutex_);
    std::size_t live = 0;
    for (const auto& [key, entry] : delayed_) {
        if (!entry.timer || entry.timer->isValid()) {
            ++live;
        }
    }
    return posted_.size() + live;
}

double RunLoop::secondsUntilNextDue() const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, entry] : delayed_) {
        if (!entry.timer || entry.timer->isValid()) {
            return std::max(0.0, key.first - (virtual_ ? virtualNow_ : realNow()));
        }
    }
    return -1;
}

}  // namespace foundation
