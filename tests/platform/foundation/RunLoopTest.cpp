#include "foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using foundation::RunLoop;
using foundation::Timer;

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

TEST_F(RunLoopTest, OneShotTimerIsInvalidAfterFiring) {
    int fired = 0;
    auto timer = loop.scheduleTimer(0.5, false, [&](Timer& t) {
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
    EXPECT_TRUE(loop.runOnce(5.0));
    EXPECT_TRUE(ran);
}

}  // namespace
