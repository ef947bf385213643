#pragma once

#include <optional>
#include <string>

namespace crash {

// The crash reporter, started once at launch with the application's identifier. Reports would
// go to the reporter's service; here it only remembers that it was started and with what.
class CrashReporter {
  public:
    CrashReporter() = delete;

    static void startWithAppId(const std::string& appId);
    // The identifier of the last start, none before the first.
    static std::optional<std::string> startedAppId();
    static int startCount();
    static void resetForTesting();
};

}  // namespace crash
