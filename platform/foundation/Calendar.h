#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "foundation/DateComponents.h"

U_NAMESPACE_BEGIN
class Calendar;
U_NAMESPACE_END

namespace foundation {

enum class CalendarUnit { Month, Day, Hour, Minute };

// Gregorian calendar arithmetic in one time zone (empty for the default zone). Not for use by two
// threads at once.
class Calendar {
  public:
    explicit Calendar(const std::string& timeZoneIdentifier = "");
    ~Calendar();
    Calendar(Calendar&&) noexcept;
    Calendar& operator=(Calendar&&) noexcept;

    // All zero, with a log line, for a date that the calendar cannot represent.
    DateComponents components(Date date) const;
    // Values out of range carry over: day 32 of a month is a day of the next, month 13 is January
    // of the next year, hour 24 is midnight of the next day. None, with a log line, when the
    // values cannot make a date at all.
    std::optional<Date> date(const DateComponents& components) const;
    // Days and months move the calendar and keep the wall-clock time (31 January plus one month
    // is the last day of February); hours and minutes move the clock. A date the calendar cannot
    // represent comes back unchanged, with a log line.
    Date adding(CalendarUnit unit, int amount, Date date) const;

  private:
    std::unique_ptr<icu::Calendar> calendar_;
};

}  // namespace foundation
