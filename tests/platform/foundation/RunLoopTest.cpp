/*
 * Tests the main RunLoop. It covers posted work, delayed work and timers on a virtual clock that
 * moves only through advance, plus descriptor watches served by runUntilIdle or by runOnce on the
 * real clock. Posts may come from any thread and run on the main thread, but watches may be made
 * and ended only on the main thread. Each test starts and ends with reset, which drops pending
 * work and timers, and Pipe supplies descriptors whose readiness the test controls.
 */
#include "foundation/RunLoop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using foundation::FdWatch;
using foundation::RunLoop;
using foundation::Timer;

// A pipe whose ends are closed with it.
class Pipe {
  public:
    Pipe() {
        if (::pipe(ends_) != 0) {
            throw std::runtime_error("no pipe");
        }
    }
    // closeWriteEnd does nothing once the write end is closed, so a test may close it early
    // without causing a double close here.
    ~Pipe() {
        closeWriteEnd();
        ::close(ends_[0]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    // Writes one byte, which makes the read end readable; the result is ignored.
    void put() const { static_cast<void>(::write(ends_[1], "x", 1)); }
    void take() const {
        char byte = 0;
        static_cast<void>(::read(ends_[0], &byte, 1));
    }
    void closeWriteEnd() {
        // Setting the slot to -1 marks the end as closed, so later calls, including the
        // destructor's, skip it.
        if (ends_[1] >= 0) {
            ::close(std::exchange(ends_[1], -1));
        }
    }

  private:
    int ends_[2] = {-1, -1};
};

class RunLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop.reset();
        loop.useVirtualClock();
    }
    void TearDown() override { loop.reset(); }

    RunLoop& loop = RunLoop::main();
    std::vector<std::string> log;
};

TEST_F(RunLoopTest, PostedWorkRunsInOrderOnlyWhenDrained) {
    loop.post([&] { log.push_back("a"); });
    loop.post([&] {
        log.push_back("b");
        // Work posted during a drain runs in that same drain, after the work that was already
        // queued.
        loop.post([&] { log.push_back("c"); });
    });
    EXPECT_TRUE(log.empty());
    loop.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RunLoopTest, DelayedWorkWaitsForTheVirtualClock) {
    loop.postAfter(1.0, [&] { log.push_back("late"); });
    loop.postAfter(0.5, [&] { log.push_back("early"); });
    loop.runUntilIdle();
    EXPECT_TRUE(log.empty());
    // 0.99 reaches the item due at 0.5 but not the one due at 1.0. The next 0.01 lands exactly on
    // 1.0, and work due at the current time runs.
    loop.advance(0.99);
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
    loop.advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
}

TEST_F(RunLoopTest, WorkRunsAtItsOwnDueTimeDuringAnAdvance) {
    std::vector<double> seen;
    loop.postAfter(2.0, [&] { seen.push_back(loop.now()); });
    loop.postAfter(1.0, [&] {
        seen.push_back(loop.now());
        loop.postAfter(0.5, [&] { seen.push_back(loop.now()); });
    });
    // One advance of 5 runs each item with now() at its own due time: 1.0, then the nested 1.0 +
    // 0.5 = 1.5, then 2.0. The clock then ends at 5.0.
    loop.advance(5);
    EXPECT_EQ(seen, (std::vector<double>{1.0, 1.5, 2.0}));
    EXPECT_DOUBLE_EQ(loop.now(), 5.0);
}

TEST_F(RunLoopTest, RepeatingTimerFiresEachIntervalUntilInvalidated) {
    int fired = 0;
    auto timer = loop.scheduleTimer(1.0, true, [&](Timer& t) {
        if (++fired == 3) {
            t.invalidate();
        }
    });
    // The timer fires at 1, 2 and 3; invalidating it from the third call leaves nothing pending
    // for the remaining seven seconds.
    loop.advance(10);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop.pendingCount(), 0u);
}

TEST_F(RunLoopTest, InvalidatedTimerNeverFires) {
    int fired = 0;
    auto timer = loop.scheduleTimer(1.0, false, [&](Timer&) { ++fired; });
    timer->invalidate();
    loop.advance(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(RunLoopTest, ATimerDroppedByAResetIsInvalidAndNeverFires) {
    int fired = 0;
    auto timer = loop.scheduleTimer(1.0, true, [&](Timer&) { ++fired; });
    // reset drops the timer and also invalidates the handle the test still holds.
    loop.reset();
    EXPECT_FALSE(timer->isValid());
    loop.advance(5);
    EXPECT_EQ(fired, 0);
}

TEST_F(RunLoopTest, OneShotTimerIsInvalidAfterFiring) {
    int fired = 0;
    auto timer = loop.scheduleTimer(0.5, false, [&](Timer& t) {
        // A one-shot timer is already invalid while its callback runs.
        EXPECT_FALSE(t.isValid());
        ++fired;
    });
    loop.advance(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(RunLoopTest, PostFromAnotherThreadRunsOnTheMainThread) {
    std::thread::id ranOn;
    std::thread worker([&] { loop.post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    loop.runUntilIdle();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(RunLoopTest, RealClockRunOnceWakesForWorkFromAnotherThread) {
    loop.useRealClock();
    bool ran = false;
    std::thread worker([&] { loop.post([&] { ran = true; }); });
    worker.join();
    // The bounded real-clock wait ends early because the post from the other thread woke the loop
    // and its work ran.
    EXPECT_TRUE(loop.runOnce(5.0));
    EXPECT_TRUE(ran);
}

// watchedFor and expected are FdWatch event bits, combined with |.
struct ReadinessCase {
    const char* name;
    bool watchesWriteEnd;
    unsigned watchedFor;
    void (*prepare)(Pipe&);
    unsigned expected;
};

TEST_F(RunLoopTest, AWatchIsToldWhatItsDescriptorIsReadyFor) {
    // An empty pipe's write end is writable at once, so that case needs no preparation.
    const ReadinessCase cases[] = {
        {"data to read", false, FdWatch::Readable, [](Pipe& p) { p.put(); }, FdWatch::Readable},
        {"room to write", true, FdWatch::Writable, [](Pipe&) {}, FdWatch::Writable},
        // The writer gone: the reader reads an end of stream, and hears of the hang-up.
        {"hang-up", false, FdWatch::Readable, [](Pipe& p) { p.closeWriteEnd(); },
         FdWatch::Readable | FdWatch::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pipe pipe;
        std::vector<unsigned> seen;
        int fd = c.watchesWriteEnd ? pipe.writeEnd() : pipe.readEnd();
        auto watch = loop.watch(fd, c.watchedFor, [&](unsigned events) { seen.push_back(events); });
        c.prepare(pipe);
        loop.runUntilIdle();
        EXPECT_EQ(seen, std::vector<unsigned>{c.expected});
    }
}

TEST_F(RunLoopTest, AReadyDescriptorIsServicedOncePerTurnUntilDrained) {
    Pipe pipe;
    int calls = 0;
    bool drains = false;
    auto watch = loop.watch(pipe.readEnd(), FdWatch::Readable, [&](unsigned) {
        ++calls;
        if (drains) {
            pipe.take();
        }
    });
    loop.runUntilIdle();
    EXPECT_EQ(calls, 0) << "nothing to read yet";
    pipe.put();
    // Left unread it stays ready, so each turn calls again; but a turn does not spin on it.
    loop.runUntilIdle();
    loop.runUntilIdle();
    EXPECT_EQ(calls, 2);
    // The next turn calls a third time and empties the pipe, so the turn after it finds nothing to
    // read.
    drains = true;
    loop.runUntilIdle();
    loop.runUntilIdle();
    EXPECT_EQ(calls, 3);
}

TEST_F(RunLoopTest, AWatchEndedInACallbackIsNotCalledAgainNotEvenInTheSameTurn) {
    Pipe pipe;
    pipe.put();
    int firstCalls = 0;
    int secondCalls = 0;
    FdWatch first;
    FdWatch second;
    // Both are ready in the same turn; the first, called first, ends itself and the second.
    first = loop.watch(pipe.readEnd(), FdWatch::Readable, [&](unsigned) {
        ++firstCalls;
        first.cancel();
        // Assigning an empty FdWatch over second ends its watch, even though second was ready in
        // this same turn.
        second = FdWatch();
    });
    second = loop.watch(pipe.readEnd(), FdWatch::Readable, [&](unsigned) { ++secondCalls; });
    loop.runUntilIdle();
    // A second turn shows that neither watch comes back later.
    loop.runUntilIdle();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_FALSE(first.isActive());
}

TEST_F(RunLoopTest, ADescriptorClosedAfterItsWatchEndedIsLeftAlone) {
    int calls = 0;
    {
        Pipe old;
        auto watch = loop.watch(old.readEnd(), FdWatch::Readable, [&](unsigned) { ++calls; });
    }
    // The closed numbers are free again, and the next pipe is likely to get them.
    Pipe next;
    next.put();
    loop.runUntilIdle();
    loop.useRealClock();
    // runOnce(0) polls the descriptors once without waiting; the ended watch must not be called
    // for the new pipe that may have reused its numbers.
    loop.runOnce(0);
    EXPECT_EQ(calls, 0);
}

TEST_F(RunLoopTest, ARealClockWaitEndsWhenAWatchedDescriptorBecomesReady) {
    loop.useRealClock();
    Pipe pipe;
    bool called = false;
    auto watch = loop.watch(pipe.readEnd(), FdWatch::Readable, [&](unsigned) {
        called = true;
        pipe.take();
    });
    std::thread writer([&] { pipe.put(); });
    // A wait that the descriptor did not end would last the hour and fail the test by its timeout.
    EXPECT_TRUE(loop.runOnce(3600));
    writer.join();
    EXPECT_TRUE(called);
}

TEST_F(RunLoopTest, WorkFromAnotherThreadEndsAWaitOverDescriptors) {
    loop.useRealClock();
    Pipe pipe;
    auto watch = loop.watch(pipe.readEnd(), FdWatch::Readable, [](unsigned) {});
    // Posted at any moment of the main thread's turn: before, during or after its wait begins.
    for (int round = 0; round < 20; ++round) {
        bool ran = false;
        std::thread poster([&] {
            if (round % 2 == 0) {
                loop.post([&] { ran = true; });
            } else {
                // Odd rounds use postAfter(0), so delayed work that is due at once must also end
                // the wait.
                loop.postAfter(0, [&] { ran = true; });
            }
        });
        // An hour's wait that the post did not end fails the test by its timeout.
        EXPECT_TRUE(loop.runOnce(3600));
        poster.join();
        EXPECT_TRUE(ran);
    }
}

// A watch made or ended on another thread would change the main thread's unguarded watches under
// it: the process ends at once, saying which call it was.
TEST(RunLoopDeathTest, AWatchMadeOrEndedOffTheMainThreadEndsTheProcess) {
    // The threads are started inside the death statements, which the threadsafe style runs in a
    // freshly started copy of the binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    RunLoop& loop = RunLoop::main();  // made here, on the main thread
    Pipe pipe;
    // The watch is made on a second thread, so the check in watch ends the process.
    EXPECT_DEATH(
        {
            std::thread other([&] {
                auto watch = loop.watch(pipe.readEnd(), FdWatch::Readable, [](unsigned) {});
            });
            other.join();
        },
        "RunLoop::watch called off the main thread");
    // Here the watch is made on the main thread but cancelled on another, so the check in unwatch
    // is what ends the process.
    EXPECT_DEATH(
        {
            auto watch = loop.watch(pipe.readEnd(), FdWatch::Readable, [](unsigned) {});
            std::thread other([&] { watch.cancel(); });
            other.join();
        },
        "RunLoop::unwatch called off the main thread");
}

}  // namespace
