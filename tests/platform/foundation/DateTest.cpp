/*
 * Tests Date's clock and arithmetic. Date::now() follows the wall clock until a test pins it;
 * after that it moves only as the main RunLoop's virtual clock advances. The fixture puts the loop
 * on its virtual clock before each test, and afterwards it unpins now before resetting the loop.
 */
#include "foundation/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "foundation/RunLoop.h"

namespace {

using foundation::Date;
using foundation::RunLoop;

// Wall-clock seconds since the Unix epoch as a double, on the same scale that secondsSince1970
// reports.
double wallClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class DateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop.reset();
        loop.useVirtualClock();
    }
    void TearDown() override {
        Date::resetNowForTesting();
        loop.reset();
    }

    RunLoop& loop = RunLoop::main();
};

TEST_F(DateTest, NowIsTheWallClockUnlessPinned) {
    double before = wallClock();
    double now = Date::now().secondsSince1970();
    double after = wallClock();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST_F(DateTest, PinnedNowMovesWithTheVirtualClock) {
    const Date pinned(1435678200);  // 2015-06-30 23:30 in Shanghai
    loop.advance(5);                // time that passed before the pin does not count
    Date::setNowForTesting(pinned);
    EXPECT_EQ(Date::now(), pinned);

    std::vector<double> seen;
    // Due 30 virtual seconds after the pin, so the callback sees exactly 30 elapsed even though
    // the advance goes on to 90.
    loop.postAfter(30, [&] { seen.push_back(Date::now().secondsSince(pinned)); });
    loop.advance(90);
    EXPECT_EQ(seen, std::vector<double>{30});
    EXPECT_EQ(Date::now(), pinned.addingSeconds(90));

    Date::resetNowForTesting();
    // 1.6e9 seconds lies far beyond the pinned instant plus 90, so only the real clock can pass
    // this check.
    EXPECT_GT(Date::now().secondsSince1970(), 1.6e9);
}

TEST(Date, ArithmeticAndOrder) {
    const Date start(100.5);
    EXPECT_EQ(start.addingSeconds(-0.5), Date(100));
    EXPECT_DOUBLE_EQ(Date(160).secondsSince(start), 59.5);
    EXPECT_LT(Date(-60), Date());
    EXPECT_GT(start, Date(100));
}

}  // namespace
