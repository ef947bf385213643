/*
 * Every method reuses one ICU Gregorian calendar set to the given time zone: it loads a moment or
 * a set of components into it, reads or shifts fields, and converts between ICU's milliseconds and
 * Date's seconds. Each call overwrites the calendar's state, so calls must not overlap. Moments
 * outside the representable range are refused before or after ICU handles them. Failures are
 * logged and become zero components, no date, or the unchanged date.
 */
#include "foundation/Calendar.h"

#include <unicode/gregocal.h>

#include <cmath>

#include "foundation/Log.h"
#include "foundation/TimeZones.h"

namespace foundation {

namespace {

constexpr double millisecondsPerSecond = 1000.0;

// ICU's calendar covers about five million years either side of 1970 and quietly pins anything
// beyond; three million years keeps well inside that, and far beyond any date the app meets.
void requireRepresentable(double milliseconds, UErrorCode& status) {
    // In milliseconds: 1e17 ms is 1e14 seconds, and 1e14 / 31,557,600 seconds per year is about
    // 3.2 million years.
    constexpr double limit = 1e17;
    // The negated test also catches NaN, whose comparisons are all false. An earlier failure is
    // kept as it is.
    if (U_SUCCESS(status) && !(std::isfinite(milliseconds) && std::abs(milliseconds) < limit)) {
        status = U_ILLEGAL_ARGUMENT_ERROR;
    }
}

// UCAL_DATE is the day of the month, and UCAL_HOUR_OF_DAY is the 24-hour clock.
UCalendarDateFields fieldOf(CalendarUnit unit) {
    switch (unit) {
        case CalendarUnit::Month:
            return UCAL_MONTH;
        case CalendarUnit::Day:
            return UCAL_DATE;
        case CalendarUnit::Hour:
            return UCAL_HOUR_OF_DAY;
        case CalendarUnit::Minute:
            return UCAL_MINUTE;
    }
    // Reached only for a value outside the four enumerators, which is then treated as days.
    return UCAL_DATE;
}

// ICU turns years, months and days into a day number in 32-bit arithmetic, which overflows
// silently for absurd values; these bounds keep the sum far below that, a million years each way.
bool withinCalendarRange(const DateComponents& c) {
    constexpr int years = 1'000'000;
    auto within = [](int value, int bound) { return value >= -bound && value <= bound; };
    // The bounds are 12,000,000 months and 366,000,000 days, both well inside int.
    return within(c.year, years) && within(c.month, years * 12) && within(c.day, years * 366);
}

void logFailure(const char* what, UErrorCode status) {
    Log::write(std::string("Calendar: cannot ") + what + " (" + u_errorName(status) + ")");
}

}  // namespace

Calendar::Calendar(const std::string& timeZoneIdentifier) {
    UErrorCode status = U_ZERO_ERROR;
    // The calendar adopts the zone, so release() hands over ownership instead of freeing it.
    calendar_ = std::make_unique<icu::GregorianCalendar>(
        TimeZones::create(timeZoneIdentifier).release(), status);
    // Lenient is ICU's default; it is what lets out-of-range components carry over.
    calendar_->setLenient(true);
    if (U_FAILURE(status)) {
        logFailure("set up the Gregorian calendar", status);
    }
}

// These are defined here, where icu::Calendar is complete, so that the unique_ptr can delete it.
Calendar::~Calendar() = default;
Calendar::Calendar(Calendar&&) noexcept = default;
Calendar& Calendar::operator=(Calendar&&) noexcept = default;

DateComponents Calendar::components(Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    double milliseconds = date.secondsSince1970() * millisecondsPerSecond;
    requireRepresentable(milliseconds, status);
    // ICU calls return at once when status already holds a failure, so an out-of-range moment
    // leaves every get below untouched, and the result is discarded.
    calendar_->setTime(milliseconds, status);
    DateComponents result{
        .year = calendar_->get(UCAL_EXTENDED_YEAR, status),
        .month = calendar_->get(UCAL_MONTH, status) + 1,
        .day = calendar_->get(UCAL_DATE, status),
        .hour = calendar_->get(UCAL_HOUR_OF_DAY, status),
        .minute = calendar_->get(UCAL_MINUTE, status),
        .second = calendar_->get(UCAL_SECOND, status),
        .weekday = calendar_->get(UCAL_DAY_OF_WEEK, status),
    };
    if (U_FAILURE(status)) {
        logFailure("split the date into components", status);
        return {};
    }
    return result;
}

std::optional<Date> Calendar::date(const DateComponents& components) const {
    if (!withinCalendarRange(components)) {
        logFailure("make a date from components this far out", U_ILLEGAL_ARGUMENT_ERROR);
        return std::nullopt;
    }
    // Clearing drops fields left over from an earlier call, such as milliseconds, which would
    // otherwise leak into the result.
    calendar_->clear();
    calendar_->set(UCAL_EXTENDED_YEAR, components.year);
    calendar_->set(UCAL_MONTH, components.month - 1);
    calendar_->set(UCAL_DATE, components.day);
    calendar_->set(UCAL_HOUR_OF_DAY, components.hour);
    calendar_->set(UCAL_MINUTE, components.minute);
    calendar_->set(UCAL_SECOND, components.second);
    UErrorCode status = U_ZERO_ERROR;
    // Here lenient carry-over happens: month 13 is set as field 12, which ICU turns into January
    // of the next year.
    UDate milliseconds = calendar_->getTime(status);
    requireRepresentable(milliseconds, status);
    if (U_FAILURE(status)) {
        logFailure("make a date from components", status);
        return std::nullopt;
    }
    return Date(milliseconds / millisecondsPerSecond);
}

Date Calendar::adding(CalendarUnit unit, int amount, Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    double start = date.secondsSince1970() * millisecondsPerSecond;
    requireRepresentable(start, status);
    calendar_->setTime(start, status);
    // Adding months pins the day to the month's end, so 31 January plus one month gives 28 or 29
    // February.
    calendar_->add(fieldOf(unit), amount, status);
    UDate milliseconds = calendar_->getTime(status);
    requireRepresentable(milliseconds, status);
    if (U_FAILURE(status)) {
        logFailure("add to the date", status);
        return date;
    }
    return Date(milliseconds / millisecondsPerSecond);
}

}  // namespace foundation
