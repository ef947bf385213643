/*
 * Tests a ReservationTimeRule built at a given moment: its preset time, which picked values it
 * keeps, and whether the kept time can be confirmed.
 */
#include "booking/ReservationTimeRule.h"

#include <gtest/gtest.h>

#include "foundation/Calendar.h"

// What a reservation form's time panel keeps and confirms.
namespace {

using booking::ReservationTimeRule;

// Builds the rule at the given hour and minute of one fixed day.
ReservationTimeRule ruleAt(int hour, int minute) {
    return ReservationTimeRule(*foundation::Calendar().date({2026, 6, 3, hour, minute, 0, 0}));
}

TEST(ReservationTimeRuleTest, APickedTimeIsKeptOnlyInsideTheHours) {
    auto rule = ruleAt(9, 5);
    // At 9:05 the preset is one hour later, 10:05, written without zero padding, unlike the picked
    // values.
    ASSERT_EQ(rule.nowTime(), "2026-6-3 10:05");
    EXPECT_EQ(rule.dateTime(), rule.nowTime());

    EXPECT_TRUE(rule.pick("2026-06-03 14:30"));
    EXPECT_EQ(rule.dateTime(), "2026-06-03 14:30");
    // A refused value leaves the last one kept.
    EXPECT_FALSE(rule.pick("2026-06-03 21:30"));
    EXPECT_FALSE(rule.pick("2026-06-04 07:00"));
    EXPECT_EQ(rule.dateTime(), "2026-06-03 14:30");
}

TEST(ReservationTimeRuleTest, OnlyATimeNotBeforeThePresetIsConfirmed) {
    struct Case {
        const char* picked;
        bool confirmable;
    };
    const Case cases[] = {
        {nullptr, true},  // the preset itself
        {"2026-06-03 10:05", true},
        {"2026-06-03 10:06", true},
        {"2026-06-04 08:00", true},
        {"2026-06-03 10:04", false},
        {"2026-06-03 08:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked ? c.picked : "preset");
        // Each case gets a fresh rule, so one case's pick cannot carry into the next.
        auto rule = ruleAt(9, 5);
        if (c.picked) {
            ASSERT_TRUE(rule.pick(c.picked));
        }
        EXPECT_EQ(rule.confirmable(), c.confirmable);
    }
}

}  // namespace
