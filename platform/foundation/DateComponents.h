#pragma once

namespace foundation {

// A moment as a calendar and a clock on the wall show it. Months and days count from 1; weekday
// runs from 1 (Sunday) to 7 (Saturday) and is ignored when a date is made from components.
struct DateComponents {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;

    bool operator==(const DateComponents&) const = default;
};

}  // namespace foundation
