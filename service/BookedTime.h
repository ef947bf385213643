#pragma once

#include <optional>
#include <string>

namespace service {

// A booked time as the forms send it: "2015-06-05 10:07" from a picked time, or the unpadded
// "2015-6-5 10:07" of the forms' defaults. Both mean the same minute.
struct BookedTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    // Nothing for a text of another shape or a date that does not exist (2015-2-30, 24:00).
    static std::optional<BookedTime> parse(const std::string& text);
    // "yyyy-MM-dd HH:mm", the one shape in which the service stores times.
    std::string text() const;
    // Whether the hour falls in the night tariff, from 23:00 to 05:59.
    bool atNight() const;
};

}  // namespace service
