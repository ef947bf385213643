#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace service {

// Times as the service writes them in orders: "yyyy-MM-dd HH:mm" in the machine's local time,
// the time zone of the app that runs beside it.
class LocalTime {
  public:
    static std::string format(std::time_t time);
    // Reads "2025-06-08 09:30" (also "2025-6-8 9:30"); nothing for anything else.
    static std::optional<std::time_t> parse(const std::string& text);
    static std::string now() { return format(std::time(nullptr)); }
};

}  // namespace service
