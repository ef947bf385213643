#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.h"

U_NAMESPACE_BEGIN
class SimpleDateFormat;
U_NAMESPACE_END

namespace foundation {

// Writes and reads dates with a pattern such as "yyyy-MM-dd HH:mm" (ICU pattern letters) in a
// locale ("en_US", "zh_CN"; empty for the root locale) and a time zone (empty for the default).
// Not for use by two threads at once; make one per use, as the application does.
class DateFormatter {
  public:
    explicit DateFormatter(std::string pattern, std::string localeIdentifier = "",
                           std::string timeZoneIdentifier = "");
    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    // The empty text when the pattern is unusable (logged when the formatter was made).
    std::string format(Date date) const;
    // Lenient: fields may have fewer digits than the pattern ("2015-7-1 8:00") and out-of-range
    // values carry over ("06-31" is 1 July). The whole text must be read; none when it is not.
    std::optional<Date> parse(std::string_view text) const;

    const std::string& pattern() const { return pattern_; }

  private:
    std::string pattern_;
    std::unique_ptr<icu::SimpleDateFormat> formatter_;
};

}  // namespace foundation
