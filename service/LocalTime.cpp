/*
 * Writes and reads the order time text in the machine's local zone, rejecting any text that does
 * not name a real calendar day.
 */
#include "service/LocalTime.h"

#include <array>
#include <cstdio>

namespace service {

namespace {

constexpr int kFirstYear = 1900;

}  // namespace

std::string LocalTime::format(std::time_t time) {
    std::tm parts{};
    localtime_r(&time, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &parts);
    return text.data();
}

std::optional<std::time_t> LocalTime::parse(const std::string& text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int consumed = 0;
    // %n records how many characters were read, so any trailing text fails; the widths still
    // accept one-digit months, days and hours.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &consumed) != 5 ||
        static_cast<std::size_t>(consumed) != text.size()) {
        return std::nullopt;
    }
    std::tm parts{};
    parts.tm_year = year - kFirstYear;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // -1 lets mktime decide whether daylight saving applies.
    parts.tm_isdst = -1;
    std::tm normalised = parts;
    std::time_t time = std::mktime(&normalised);
    // mktime moves 2025-02-30 to March; such a text is not a time.
    if (time == -1 || normalised.tm_mday != day || normalised.tm_mon != month - 1) {
        return std::nullopt;
    }
    return time;
}

}  // namespace service
