/*
 * Parses booked-time texts into date and time fields, keeps only those that name a real minute,
 * writes them back zero-padded, and tells whether the hour falls in the night tariff.
 */
#include "service/BookedTime.h"

#include <cstdio>
#include <regex>

namespace service {

namespace {

constexpr int kNightStarts = 23;
constexpr int kNightEnds = 6;

int daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Gregorian rule: 2016 and 2000 are leap years, 1900 is not; the month checks in parse come
    // first in the && chain, so kDays is indexed only with 1 to 12.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<BookedTime> BookedTime::parse(const std::string& text) {
    // Month, day and hour may have one or two digits, the minute needs exactly two, and
    // regex_match requires the whole text to fit, so trailing characters fail.
    static const std::regex kShape(R"((\d{4})-(\d{1,2})-(\d{1,2}) (\d{1,2}):(\d{2}))");
    std::smatch match;
    if (!std::regex_match(text, match, kShape)) {
        return std::nullopt;
    }
    BookedTime time{std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]),
                    std::stoi(match[4]), std::stoi(match[5])};
    // Hour and minute can only be non-negative here because the pattern has no sign.
    bool valid = time.month >= 1 && time.month <= 12 && time.day >= 1 &&
                 time.day <= daysInMonth(time.year, time.month) && time.hour <= 23 &&
                 time.minute <= 59;
    if (!valid) {
        return std::nullopt;
    }
    return time;
}

std::string BookedTime::text() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", year, month, day, hour,
                  minute);
    return buffer;
}

bool BookedTime::atNight() const {
    // The tariff wraps midnight, so the test is an "or": hours 23 and 0 to 5 count, 6 does not.
    return hour >= kNightStarts || hour < kNightEnds;
}

}  // namespace service
