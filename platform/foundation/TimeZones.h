#pragma once

#include <unicode/timezone.h>

#include <memory>
#include <string>

namespace foundation {

// Names time zones for the date formatter and the calendar. A zone is named by its IANA
// identifier ("Asia/Shanghai", "UTC"); the empty name means the default zone, which is the
// process's own (TZ honoured) unless a test has chosen another.
class TimeZones {
  public:
    TimeZones() = delete;

    static std::string defaultIdentifier();
    // Makes `identifier` the default zone of the process; the empty name restores the process's
    // own zone.
    static void setDefaultForTesting(const std::string& identifier);

    // The zone of that name. An unknown name is logged and gives UTC, so dates still work.
    static std::unique_ptr<icu::TimeZone> create(const std::string& identifier);
};

}  // namespace foundation
