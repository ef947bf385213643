/*
 * Tests foundation::Calendar, which turns a Date of seconds since 1970 into the wall-clock
 * DateComponents of a named time zone and back again, and moves a date by calendar or clock units.
 * Components are compared whole, weekday included, with 1 for Sunday: 2015-06-30 was a Tuesday, so
 * it reads 3. Out-of-range components carry into the next unit, and dates that cannot be
 * represented are logged rather than treated as fatal.
 */
#include "foundation/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/LogCapture.h"

namespace {

using foundation::Calendar;
using foundation::CalendarUnit;
using foundation::Date;
using foundation::DateComponents;
using foundation::LogCapture;

constexpr double halfPastElevenInShanghai = 1435678200;  // 2015-06-30 23:30 +08:00

// Prints components for failure messages, field by field, with the weekday last.
std::string describe(const DateComponents& c) {
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
           " " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
           std::to_string(c.second) + " weekday " + std::to_string(c.weekday);
}

TEST(Calendar, ComponentsAreTheWallClockOfTheZone) {
    struct Case {
        std::string zone;
        double seconds;
        DateComponents expected;
    };
    const std::vector<Case> cases = {
        {"Asia/Shanghai", halfPastElevenInShanghai, {2015, 6, 30, 23, 30, 0, 3}},
        {"UTC", halfPastElevenInShanghai + 59.9, {2015, 6, 30, 15, 30, 59, 3}},
        {"Asia/Shanghai", 1451575800 + 1800, {2016, 1, 1, 0, 0, 0, 6}},
        {"UTC", -60, {1969, 12, 31, 23, 59, 0, 4}},
    };
    for (const auto& c : cases) {
        DateComponents actual = Calendar(c.zone).components(Date(c.seconds));
        EXPECT_EQ(actual, c.expected) << c.zone << " " << c.seconds << " gave " << describe(actual);
    }
}

TEST(Calendar, DateFromComponentsCarriesOutOfRangeValues) {
    Calendar calendar("Asia/Shanghai");
    struct Case {
        DateComponents given;
        DateComponents expected;
    };
    // The weekday given is ignored and computed afresh. Day 0 means the last day of the month
    // before, month 13 is January of the next year, and 2016-02-30 carries to March 1 because 2016
    // is a leap year.
    const std::vector<Case> cases = {
        {{2015, 6, 30, 23, 30, 0, 0}, {2015, 6, 30, 23, 30, 0, 3}},
        {{2015, 6, 31, 8, 0, 0, 0}, {2015, 7, 1, 8, 0, 0, 4}},
        {{2015, 12, 32, 8, 0, 0, 0}, {2016, 1, 1, 8, 0, 0, 6}},
        {{2015, 13, 1, 0, 0, 0, 0}, {2016, 1, 1, 0, 0, 0, 6}},
        {{2016, 2, 30, 0, 0, 0, 0}, {2016, 3, 1, 0, 0, 0, 3}},
        {{2015, 12, 31, 24, 0, 0, 0}, {2016, 1, 1, 0, 0, 0, 6}},
        {{2015, 6, 30, 22, 60, 0, 0}, {2015, 6, 30, 23, 0, 0, 3}},
        {{2015, 3, 0, 12, 0, 0, 0}, {2015, 2, 28, 12, 0, 0, 7}},
    };
    for (const auto& c : cases) {
        std::optional<Date> date = calendar.date(c.given);
        ASSERT_TRUE(date) << describe(c.given);
        DateComponents actual = calendar.components(*date);
        EXPECT_EQ(actual, c.expected) << describe(c.given) << " gave " << describe(actual);
    }
    // Given weekday 1 where the date is really a Tuesday (3), the same instant still comes back.
    EXPECT_EQ(calendar.date({2015, 6, 30, 23, 30, 0, 1}), Date(halfPastElevenInShanghai));
}

TEST(Calendar, AddingMovesCalendarOrClock) {
    Calendar calendar("UTC");
    struct Case {
        DateComponents start;
        CalendarUnit unit;
        int amount;
        DateComponents expected;
    };
    // Adding months clamps the day to the end of the shorter month, so January 31 plus one month
    // gives February 28 in 2015 and February 29 in 2016.
    const std::vector<Case> cases = {
        {{2015, 12, 31, 23, 30, 0, 0}, CalendarUnit::Day, 1, {2016, 1, 1, 23, 30, 0, 6}},
        {{2015, 3, 1, 10, 0, 0, 0}, CalendarUnit::Day, -1, {2015, 2, 28, 10, 0, 0, 7}},
        {{2015, 1, 31, 10, 0, 0, 0}, CalendarUnit::Month, 1, {2015, 2, 28, 10, 0, 0, 7}},
        {{2016, 1, 31, 10, 0, 0, 0}, CalendarUnit::Month, 1, {2016, 2, 29, 10, 0, 0, 2}},
        {{2015, 11, 15, 10, 0, 0, 0}, CalendarUnit::Month, 3, {2016, 2, 15, 10, 0, 0, 2}},
        {{2015, 6, 30, 23, 30, 0, 0}, CalendarUnit::Hour, 1, {2015, 7, 1, 0, 30, 0, 4}},
        {{2015, 12, 31, 23, 59, 0, 0}, CalendarUnit::Minute, 2, {2016, 1, 1, 0, 1, 0, 6}},
    };
    for (const auto& c : cases) {
        Date moved = calendar.adding(c.unit, c.amount, *calendar.date(c.start));
        DateComponents actual = calendar.components(moved);
        EXPECT_EQ(actual, c.expected) << describe(c.start) << " gave " << describe(actual);
    }
}

TEST(Calendar, ADayKeepsTheWallClockAcrossADaylightSavingChange) {
    Calendar calendar("America/New_York");
    const Date saturdayNoon(1425747600);  // 2015-03-07 12:00 EST; clocks go forward that night
    Date nextDay = calendar.adding(CalendarUnit::Day, 1, saturdayNoon);
    Date dayOfHours = calendar.adding(CalendarUnit::Hour, 24, saturdayNoon);
    // A calendar day across the spring-forward change lasts 23 hours and keeps noon, whereas 24
    // clock hours land at 13:00.
    EXPECT_EQ(nextDay.secondsSince(saturdayNoon), 23 * 3600);
    EXPECT_EQ(calendar.components(nextDay).hour, 12);
    EXPECT_EQ(calendar.components(dayOfHours).hour, 13);
}

TEST(Calendar, UnrepresentableDatesAreLoggedNotFatal) {
    Calendar calendar("UTC");
    LogCapture log;
    // NaN gives empty components, 1e300 comes back unmoved, and year two billion gives no date;
    // each case writes one log line, three in all.
    EXPECT_EQ(calendar.components(Date(NAN)), DateComponents{});
    EXPECT_EQ(calendar.adding(CalendarUnit::Day, 1, Date(1e300)), Date(1e300));
    EXPECT_EQ(calendar.date({2'000'000'000, 1, 1, 0, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
