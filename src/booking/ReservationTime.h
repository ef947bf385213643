#pragma once

#include <string>

#include "foundation/Date.h"

namespace booking {

// The booking times a reservation accepts: from 08:00 to 21:00 of a day, both included. The
// preset time is an hour ahead, held inside that window, and is written as the service has
// always received it, "2015-6-5 10:07" (no leading zeros but in the minute).
//
//   std::string preset = ReservationTime::defaultTime(foundation::Date::now());
//   if (!ReservationTime::isInWindow("2015-06-05 21:30")) { /* refused */ }
class ReservationTime {
  public:
    static constexpr const char* kOutsideWindow =
        "您只能选择大于当前时间一小时且小于21:00的用车时间";

    ReservationTime() = delete;

    // One hour after `now`; 08:00 of that day when that is earlier, 08:00 of the next day when
    // it is later than 21:00, so that the preset time can always be booked.
    static std::string defaultTime(foundation::Date now);
    // Whether a picked "yyyy-MM-dd HH:mm" lies inside the daily window. A text too short to
    // hold a clock time reads as midnight, outside it.
    static bool isInWindow(const std::string& picked);
};

}  // namespace booking
