#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace foundation {

class RunLoop;

// A timer scheduled on the main run loop. The run loop keeps a valid timer alive; the owner may
// keep a shared_ptr to invalidate it later. A repeating timer fires every `interval` seconds until
// invalidated.
class Timer {
  public:
    using Action = std::function<void(Timer&)>;

    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    double interval() const { return interval_; }
    bool repeats() const { return repeats_; }

  private:
    friend class RunLoop;
    Timer(double interval, bool repeats, Action action)
        : interval_(interval), repeats_(repeats), action_(std::move(action)) {}

    double interval_;
    bool repeats_;
    bool valid_ = true;
    Action action_;
};

// The one main-thread queue of the process: posted work, delayed work and timers, ordered by a
// clock that is real in the application and virtual in tests. `post` may be called from any
// thread; everything else belongs to the main thread.
class RunLoop {
  public:
    using Task = std::function<void()>;

    static RunLoop& main();

    // Work to run on the main thread as soon as possible, in posting order. Thread-safe.
    void post(Task task);
    // Work to run on the main thread once `seconds` have passed. Thread-safe.
    void postAfter(double seconds, Task task);
    // A timer that first fires after `interval` seconds.
    std::shared_ptr<Timer> scheduleTimer(double interval, bool repeats, Timer::Action action);

    // Seconds since the run loop's epoch on its clock.
    double now() const;

    // Clock selection. The virtual clock only moves through `advance`.
    void useVirtualClock();
    void useRealClock();
    bool isVirtual() const { return virtual_; }

    // Virtual clock: moves time forward by `seconds`, running every task and timer that falls due
    // on the way, in time order, each at its own due time.
    void advance(double seconds);
    // Runs posted work and due timers (without moving a virtual clock) until nothing is ready.
    void runUntilIdle();
    // Real clock: waits up to `maxWaitSeconds` for work, runs what is ready; answers whether
    // anything ran.
    bool runOnce(double maxWaitSeconds);
    // Real clock: runs until `stop` is called.
    void run();
    void stop();

    // Drops every pending task and timer and resets the virtual time to 0 (between tests).
    void reset();
    // Drops every pending task and timer, and what their dropping posts in turn (the application
    // ending: what the work holds goes now, not as the process tears its statics down).
    void dropPendingWork();
    // Pending entries (posted, delayed and live timers); for tests and idle detection.
    std::size_t pendingCount() const;
    // Seconds until the next delayed entry falls due, or a negative value when there is none.
    double secondsUntilNextDue() const;

    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void setMainThread() { mainThread_ = std::this_thread::get_id(); }

  private:
    RunLoop();

    struct Delayed {
        Task task;
        std::shared_ptr<Timer> timer;
    };
    using DueKey = std::pair<double, std::uint64_t>;

    double realNow() const;
    void enqueueDelayed(double due, Delayed entry);
    bool runReady();
    bool popDue(double upTo, Delayed& out, double& due);
    void fire(Delayed& entry, double due);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> posted_;
    std::map<DueKey, Delayed> delayed_;
    std::uint64_t sequence_ = 0;
    bool virtual_ = false;
    double virtualNow_ = 0;
    std::chrono::steady_clock::time_point epoch_;
    std::thread::id mainThread_;
    bool stopped_ = false;
};

}  // namespace foundation
