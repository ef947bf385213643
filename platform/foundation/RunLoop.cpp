#include "foundation/RunLoop.h"

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "foundation/Log.h"

namespace foundation {

namespace {

// The watches are the main thread's alone and unguarded: a call from any other thread is a
// programming error, which ends the process with a log line rather than corrupt them.
void requireMainThread(const RunLoop& loop, const char* call) {
    if (!loop.isMainThread()) {
        Log::write(std::string("RunLoop::") + call + " called off the main thread");
        std::abort();
    }
}

// Without a wake descriptor (the system refused one) a wait cannot be cut short by another
// thread's post, so it is kept short enough for such a post to run in good time.
constexpr double kWaitWithoutWakeSeconds = 0.01;

unsigned readiness(short revents) {
    unsigned events = 0;
    // A hang-up is read as an end of stream, so it counts as readable as well.
    if ((revents & (POLLIN | POLLHUP)) != 0) {
        events |= FdWatch::Readable;
    }
    if ((revents & POLLOUT) != 0) {
        events |= FdWatch::Writable;
    }
    if ((revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
        events |= FdWatch::Failed;
    }
    return events;
}

short pollEvents(unsigned events) {
    short wanted = 0;
    if ((events & FdWatch::Readable) != 0) {
        wanted |= POLLIN;
    }
    if ((events & FdWatch::Writable) != 0) {
        wanted |= POLLOUT;
    }
    return wanted;
}

timespec timeoutOf(double seconds) {
    double whole = std::floor(seconds);
    return timespec{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
}

}  // namespace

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
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(task));
        wake = claimWake();
    }
    if (wake) {
        wakeSignal_.signal();
    }
}

bool RunLoop::claimWake() {
    if (!sleeping_ || wakeSignalled_ || !wakeSignal_.isValid()) {
        return false;
    }
    wakeSignalled_ = true;
    return true;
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
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        delayed_.emplace(DueKey{due, sequence_++}, std::move(entry));
        wake = claimWake();
    }
    if (wake) {
        wakeSignal_.signal();
    }
}

FdWatch RunLoop::watch(int fd, unsigned events, WatchCallback callback) {
    requireMainThread(*this, "watch");
    std::uint64_t id = nextWatchId_++;
    watches_.emplace(id, Watched{fd, events, std::make_shared<WatchCallback>(std::move(callback))});
    return FdWatch(*this, id);
}

void RunLoop::unwatch(std::uint64_t id) {
    requireMainThread(*this, "unwatch");
    watches_.erase(id);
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

// Runs what is ready now: posted work and due timers, then the watched descriptors that are
// ready, then what they posted. Answers whether anything ran.
bool RunLoop::runReady() {
    bool ran = drainQueues();
    if (!watches_.empty() && serviceDescriptors(0)) {
        drainQueues();
        ran = true;
    }
    return ran;
}

// Runs every posted task, then every due delayed entry, until none is left. Answers whether
// anything ran.
bool RunLoop::drainQueues() {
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
    double wait = beginWait(maxWaitSeconds);
    bool serviced = (wait > 0 || !watches_.empty()) && serviceDescriptors(wait);
    return drainQueues() || serviced;
}

double RunLoop::beginWait(double maxWaitSeconds) {
    std::lock_guard lock(mutex_);
    double wait = maxWaitSeconds;
    if (!delayed_.empty()) {
        double untilDue = delayed_.begin()->first.first - (virtual_ ? virtualNow_ : realNow());
        wait = std::min(wait, std::max(0.0, untilDue));
    }
    if (!wakeSignal_.isValid()) {
        wait = std::min(wait, kWaitWithoutWakeSeconds);
    }
    if (!posted_.empty() || stopped_ || !(wait > 0)) {
        return 0;
    }
    sleeping_ = true;
    return wait;
}

void RunLoop::endWait() {
    bool signalled = false;
    {
        std::lock_guard lock(mutex_);
        sleeping_ = false;
        signalled = std::exchange(wakeSignalled_, false);
    }
    if (signalled) {
        wakeSignal_.drain();
    }
}

bool RunLoop::serviceDescriptors(double waitSeconds) {
    // Built afresh each time: a callback may add or end watches, or even turn the loop itself.
    std::vector<pollfd> polled;
    std::vector<std::uint64_t> ids;
    polled.reserve(watches_.size() + 1);
    ids.reserve(watches_.size());
    polled.push_back(pollfd{wakeSignal_.fd(), POLLIN, 0});
    for (const auto& [id, watched] : watches_) {
        polled.push_back(pollfd{watched.fd, pollEvents(watched.events), 0});
        ids.push_back(id);
    }
    timespec timeout = timeoutOf(waitSeconds);
    int ready = ppoll(polled.data(), polled.size(), &timeout, nullptr);
    if (waitSeconds > 0) {
        endWait();
    }
    bool called = false;
    for (std::size_t i = 1; ready > 0 && i < polled.size(); ++i) {
        auto found = watches_.find(ids[i - 1]);
        unsigned events = readiness(polled[i].revents);
        if (found == watches_.end() || events == 0) {
            continue;
        }
        auto callback = found->second.callback;
        (*callback)(events);
        called = true;
    }
    return called;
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
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        wake = claimWake();
    }
    if (wake) {
        wakeSignal_.signal();
    }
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
        // A dropped timer never fires, so whoever keeps it sees it invalid.
        for (auto& [key, entry] : delayed) {
            if (entry.timer) {
                entry.timer->invalidate();
            }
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
