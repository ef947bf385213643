/*
 * Computes the preset reservation time and checks picked times against the daily window. Both
 * functions use the same two window tests, so the preset and the check on a picked time agree on
 * where the window's edges lie.
 */
#include "booking/ReservationTime.h"

#include "foundation/Calendar.h"
#include "foundation/DateFormatter.h"
#include "foundation/Text.h"

namespace booking {

namespace {
constexpr int kFirstHour = 8;
constexpr int kLastHour = 21;
// The unpadded booking-time form, as "Common::postOneHourTime" writes it.
constexpr const char* kPresetFormat = "yyyy-M-d H:mm";
// Where the clock stands in a picked "yyyy-MM-dd HH:mm".
constexpr std::size_t kHourAt = 10;
constexpr std::size_t kHourLength = 4;
constexpr std::size_t kMinuteAt = 14;

bool beforeWindow(const foundation::DateComponents& time) {
    return time.hour < kFirstHour;
}

bool afterWindow(const foundation::DateComponents& time) {
    // 21:00 itself is inside the window (hour 21, minute 0), while 21:01 is already after it.
    return time.hour > kLastHour || (time.hour == kLastHour && time.minute > 0);
}
}  // namespace

std::string ReservationTime::defaultTime(foundation::Date now) {
    foundation::Calendar calendar;
    auto ahead = calendar.adding(foundation::CalendarUnit::Hour, 1, now);
    auto time = calendar.components(ahead);
    if (beforeWindow(time) || afterWindow(time)) {
        // Only a time past 21:00 moves to the next day. For example, now 21:30 gives 22:30, which
        // becomes 08:00 of the next day. Now 06:10 gives 07:10, which becomes 08:00 of the same
        // day.
        auto morning =
            afterWindow(time) ? calendar.adding(foundation::CalendarUnit::Day, 1, ahead) : ahead;
        auto day = calendar.components(morning);
        day.hour = kFirstHour;
        day.minute = 0;
        day.second = 0;
        // When the calendar cannot build the moved date, the hour-ahead time is kept as it is.
        ahead = calendar.date(day).value_or(ahead);
    }
    return foundation::DateFormatter(kPresetFormat, "en_US").format(ahead);
}

bool ReservationTime::isInWindow(const std::string& picked) {
    foundation::DateComponents time;
    // The text must reach index 14. The hour is read from the four characters starting at index
    // 10, and the minute from index 14 to the end. A shorter text leaves the components as
    // constructed.
    if (picked.size() > kMinuteAt) {
        time.hour =
            foundation::Text::intValue(std::string_view(picked).substr(kHourAt, kHourLength));
        time.minute = foundation::Text::intValue(std::string_view(picked).substr(kMinuteAt));
    }
    return !beforeWindow(time) && !afterWindow(time);
}

}  // namespace booking
