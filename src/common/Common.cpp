/*
 * Implements the shared helpers declared in Common.h. The colour and digest calls pass straight on
 * to ui::Color and Digest. The two booking-time texts read the current moment through the device
 * calendar. The comparison parses both texts with one fixed minute pattern and locale. The device
 * name comes from a table tried from the top, and an unknown identifier is logged and handed back
 * as it came.
 */
#include "common/Common.h"

#include <array>
#include <cstdio>
#include <optional>

#include "common/Digest.h"
#include "foundation/Calendar.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/Device.h"
#include "foundation/Log.h"

namespace common {

namespace {

// The pattern and fixed locale are used both to write the present time and to read texts for
// comparison, so a written text always reads back.
constexpr const char* kMinuteFormat = "yyyy-MM-dd HH:mm";
constexpr const char* kMinuteLocale = "en_US";
// From this hour on, the next free booking is the next morning.
constexpr int kLastSameDayHour = 21;
// The next-morning booking is at this hour, minute 0, so from 22:00 on the preset time is "Y-M-D
// 8:00" of the following day.
constexpr int kNextMorningHour = 8;

// One row of the model table; the identifier and name views point at string literals, so the table
// can be constexpr.
struct DeviceName {
    std::string_view identifier;
    // A row that fits every identifier beginning with its own, not only the identifier itself.
    bool matchesPrefix;
    std::string_view name;
};

// Tried from the top; the first row that fits names the model.
constexpr std::array<DeviceName, 23> kDeviceNames{{
    {"iPhone1,1", false, "iPhone 1G"},
    {"iPhone1,2", false, "iPhone 3G"},
    {"iPhone2,1", false, "iPhone 3GS"},
    {"iPhone3", true, "iPhone 4"},
    {"iPhone4,1", false, "iPhone 4S"},
    {"iPhone5,1", false, "iPhone 5"},
    {"iPhone5,2", false, "iPhone 5"},
    {"iPhone5,3", false, "iPhone 5C"},
    {"iPhone5,4", false, "iPhone 5C"},
    {"iPhone6", true, "iPhone 5S"},
    {"iPhone7,1", false, "iPhone 6 Plus"},
    {"iPhone7,2", false, "iPhone 6"},
    {"iPod1,1", false, "iPod Touch 1G"},
    {"iPod2,1", false, "iPod Touch 2G"},
    {"iPod3,1", false, "iPod Touch 3G"},
    {"iPod4,1", false, "iPod Touch 4G"},
    {"iPad1,1", false, "iPad"},
    {"iPad2,1", false, "iPad 2 (WiFi)"},
    {"iPad2,2", false, "iPad 2 (GSM)"},
    {"iPad2,3", false, "iPad 2 (CDMA)"},
    {"iPad2,5", false, "iPad mini"},
    {"i386", false, "Simulator"},
    {"x86_64", false, "Simulator"},
}};

// For example, "iPhone3,1" fits the prefix row "iPhone3" and reads "iPhone 4", while "iPhone5,1"
// must equal its row exactly.
bool fits(const DeviceName& row, std::string_view identifier) {
    return row.matchesPrefix ? identifier.starts_with(row.identifier)
                             : identifier == row.identifier;
}

// A fresh formatter for each call; none when the text does not read with the minute pattern.
std::optional<foundation::Date> parseMinute(std::string_view text) {
    return foundation::DateFormatter(kMinuteFormat, kMinuteLocale).parse(text);
}

// "2015-6-5 9:07": the booking time as the order forms show and send it.
std::string bookingText(int year, int month, int day, int hour, int minute) {
    // snprintf never writes past the buffer. The minute is padded with "%02d", so (2015, 6, 5, 9,
    // 7) gives "2015-6-5 9:07".
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%d-%d-%d %d:%02d", year, month, day, hour, minute);
    return text.data();
}

}  // namespace

ui::Color Common::colorWithHex_alpha(std::uint32_t hex, double alpha) {
    return ui::Color::hex(hex, alpha);
}

std::string Common::md5HexDigest(std::string_view text) {
    return Digest::md5Hex(text);
}

// Unlike the booking text, this one has zero-padded fields, for example "2015-06-05 09:07".
std::string Common::postNowTime() {
    return foundation::DateFormatter(kMinuteFormat, kMinuteLocale).format(foundation::Date::now());
}

// Reads the current hour and minute from the calendar. For example, 21:30 gives "…-… 22:30" on the
// same day, and 22:10 gives 8:00 of the next day.
std::string Common::postOneHourTime() {
    foundation::Calendar calendar;
    auto now = foundation::Date::now();
    auto today = calendar.components(now);
    // Only hours 22 and 23 get here. Adding a day through the calendar carries the month and year
    // over, so 31 December becomes 1 January of the next year.
    if (today.hour > kLastSameDayHour) {
        auto tomorrow = calendar.components(calendar.adding(foundation::CalendarUnit::Day, 1, now));
        return bookingText(tomorrow.year, tomorrow.month, tomorrow.day, kNextMorningHour, 0);
    }
    // The hour is at most 21 here, so hour + 1 stays within the day (at most 22). The minute is
    // kept as it is.
    return bookingText(today.year, today.month, today.day, today.hour + 1, today.minute);
}

int Common::compareOneDay_withAnotherDay(std::string_view first, std::string_view second) {
    auto firstMoment = parseMinute(first);
    auto secondMoment = parseMinute(second);
    // An unreadable text answers 0, the same as equal times, so a caller cannot tell the two cases
    // apart.
    if (!firstMoment || !secondMoment) {
        return 0;
    }
    if (*firstMoment > *secondMoment) {
        return 1;
    }
    // Both texts are compared to the minute because the pattern has no seconds.
    return *firstMoment < *secondMoment ? -1 : 0;
}

std::string Common::deviceString() {
    return deviceString(foundation::Device::machineIdentifier());
}

// The table is tried in order and the first row that fits wins, so a prefix row must stay below
// any exact rows it would otherwise cover.
std::string Common::deviceString(std::string_view machineIdentifier) {
    for (const auto& row : kDeviceNames) {
        if (fits(row, machineIdentifier)) {
            return std::string(row.name);
        }
    }
    // An unknown identifier is answered as it came, for example "iPhone8,1" stays "iPhone8,1",
    // after a log line.
    std::string identifier(machineIdentifier);
    foundation::Log::write("NOTE: Unknown device type: " + identifier);
    return identifier;
}

}  // namespace common
