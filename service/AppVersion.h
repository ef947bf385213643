#pragma once

#include <optional>
#include <string>
#include <vector>

namespace service {

// An application version such as "2.10.1", compared part by part as numbers: "0.10" is later
// than "0.9", and a missing part counts as 0, so "2.1" equals "2.1.0".
class AppVersion {
  public:
    // Nothing for a text that is not whole numbers joined by dots ("", "1..0", "v1", "1.0 beta").
    static std::optional<AppVersion> parse(const std::string& text);

    bool operator<(const AppVersion& other) const;

  private:
    explicit AppVersion(std::vector<long long> parts) : parts_(std::move(parts)) {}

    std::vector<long long> parts_;
};

}  // namespace service
