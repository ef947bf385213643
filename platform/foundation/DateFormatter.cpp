/*
 * Builds one lenient ICU date formatter from the pattern and locale and gives it the time zone.
 * format and parse then convert between Date's seconds and ICU's milliseconds. When ICU refuses
 * the pattern, no formatter is kept, and both methods answer empty text or no date.
 */
#include "foundation/DateFormatter.h"

#include <unicode/smpdtfmt.h>

#include "foundation/Log.h"
#include "foundation/TimeZones.h"

namespace foundation {

namespace {

constexpr double millisecondsPerSecond = 1000.0;

}  // namespace

DateFormatter::DateFormatter(std::string pattern, std::string localeIdentifier,
                             std::string timeZoneIdentifier)
    : pattern_(std::move(pattern)) {
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(
        icu::UnicodeString::fromUTF8(pattern_), icu::Locale(localeIdentifier.c_str()), status);
    if (U_FAILURE(status)) {
        Log::write("DateFormatter: cannot use the pattern \"" + pattern_ + "\" (" +
                   u_errorName(status) + ")");
        // formatter_ stays null, and pattern_ is kept for the later log lines.
        return;
    }
    // The formatter adopts the zone, so release() hands over ownership.
    formatter->adoptTimeZone(TimeZones::create(timeZoneIdentifier).release());
    formatter->setLenient(true);
    formatter_ = std::move(formatter);
}

DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

std::string DateFormatter::format(Date date) const {
    if (!formatter_) {
        return {};
    }
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    formatter_->format(date.secondsSince1970() * millisecondsPerSecond, text, status);
    if (U_FAILURE(status)) {
        Log::write("DateFormatter: cannot format with \"" + pattern_ + "\" (" +
                   u_errorName(status) + ")");
        return {};
    }
    std::string result;
    // toUTF8String appends to result and returns it.
    return text.toUTF8String(result);
}

std::optional<Date> DateFormatter::parse(std::string_view text) const {
    if (!formatter_ || text.empty()) {
        return std::nullopt;
    }
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    UDate milliseconds = formatter_->parse(unicode, position);
    // A refused text sets the error index. A text read only partly stops early: "2015-07-01
    // 08:00x" stops before the "x", so the index falls short of the length.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) {
        return std::nullopt;
    }
    return Date(milliseconds / millisecondsPerSecond);
}

}  // namespace foundation
