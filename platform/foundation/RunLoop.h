#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/FdWatch.h"
#include "foundation/WakeSignal.h"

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
// clock that is real in the application and virtual in tests, and file descriptors watched for
// readiness (sockets). `post` may be called from any thread; everything else belongs to the main
// thread. On the real clock the loop waits in poll(), over the watched descriptors and a wake
// descriptor that other threads' posts signal.
class RunLoop {
  public:
    using Task = std::function<void()>;
    // Told what a watched descriptor is ready for: FdWatch::Events.
    using WatchCallback = std::function<void(unsigned events)>;

    static RunLoop& main();

    // Work to run on the main thread as soon as possible, in posting order. Thread-safe.
    void post(Task task);
    // Work to run on the main thread once `seconds` have passed. Thread-safe.
    void postAfter(double seconds, Task task);
    // A timer that first fires after `interval` seconds.
    std::shared_ptr<Timer> scheduleTimer(double interval, bool repeats, Timer::Action action);

    // Calls `callback` on the main thread whenever `fd` is ready for any of `events`
    // (FdWatch::Readable, FdWatch::Writable) as long as the returned token lives. Readiness is
    // level-triggered: a callback that leaves the descriptor ready is called again on the next
    // turn. The descriptor must stay open while the watch lives. Main thread only.
    [[nodiscard]] FdWatch watch(int fd, unsigned events, WatchCallback callback);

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
    // Watched descriptors that are ready at the time are serviced once, without waiting, and what
    // that posts runs too; so a test on the virtual clock still sees real sockets' answers.
    void runUntilIdle();
    // Real clock: waits up to `maxWaitSeconds` for work or a watched descriptor, runs what is
    // ready; answers whether anything ran.
    bool runOnce(double maxWaitSeconds);
    // Real clock: runs until `stop` is called.
    void run();
    void stop();

    // Drops every pending task and timer and resets the virtual time to 0 (between tests). Watches
    // belong to their tokens and stay.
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
    friend class FdWatch;
    RunLoop();

    struct Delayed {
        Task task;
        std::shared_ptr<Timer> timer;
    };
    using DueKey = std::pair<double, std::uint64_t>;
    struct Watched {
        int fd;
        unsigned events;
        // Shared, so that a callback that ends its own watch is not destroyed while it runs.
        std::shared_ptr<WatchCallback> callback;
    };

    double realNow() const;
    void enqueueDelayed(double due, Delayed entry);
    bool runReady();
    bool drainQueues();
    bool popDue(double upTo, Delayed& out, double& due);
    void fire(Delayed& entry, double due);
    // Waits up to `waitSeconds` (0: not at all) for a watched descriptor or a wake, then calls the
    // callbacks of the ready ones; answers whether any was called.
    bool serviceDescriptors(double waitSeconds);
    // How long the next wait may last, and marks the loop as sleeping when it is to wait at all.
    double beginWait(double maxWaitSeconds);
    void endWait();
    // Whether a thread that just queued work must signal the wake descriptor; under the mutex.
    bool claimWake();
    void unwatch(std::uint64_t id);

    mutable std::mutex mutex_;
    WakeSignal wakeSignal_;
    // Under the mutex: the main thread is, or is about to be, waiting in poll(); and someone has
    // signalled it since. Posts signal only then, so posting to a busy loop costs no system call.
    bool sleeping_ = false;
    bool wakeSignalled_ = false;
    std::vector<Task> posted_;
    std::map<DueKey, Delayed> delayed_;
    std::uint64_t sequence_ = 0;
    bool virtual_ = false;
    double virtualNow_ = 0;
    std::chrono::steady_clock::time_point epoch_;
    std::thread::id mainThread_;
    bool stopped_ = false;
    // The main thread's own.
    std::map<std::uint64_t, Watched> watches_;
    std::uint64_t nextWatchId_ = 1;
};

}  // namespace foundation
