#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>

namespace service {

// The verification codes "sent" by SMS. Nothing is sent: the last code of each phone is kept so
// that tests and demos can read it. A fixed code makes the demo predictable.
class SmsCodes {
  public:
    static constexpr int kSmallest = 100000;
    static constexpr int kLargest = 999999;

    // With a fixed code every phone gets it; without, six random digits. Codes are six digits
    // without a leading zero, because the app reads the code as a number and must get all six back.
    explicit SmsCodes(std::optional<int> fixedCode = std::nullopt);

    static bool isValidCode(int code) { return code >= kSmallest && code <= kLargest; }

    // Makes and keeps a new code for the phone.
    int send(const std::string& phone);
    std::optional<int> lastSentTo(const std::string& phone) const;
    void clear();

  private:
    std::optional<int> fixedCode_;
    std::mt19937 random_;
    std::map<std::string, int> lastCodes_;
};

}  // namespace service
