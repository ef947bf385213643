#pragma once

#include <string_view>

namespace common {

// Whole-text pattern checks of what users type. Each answers true only when the whole text, from
// its first character to its last, matches the check's ICU pattern.
class RegularTools {
  public:
    RegularTools() = delete;

    static bool validateEmail(std::string_view text);
    // Eleven digits beginning with 13, with 15 and any digit but 4, or with 18.
    static bool validateMobile(std::string_view text);
    // 6 to 20 letters or digits.
    static bool validateUserName(std::string_view text);
    static bool validatePassword(std::string_view text);
    // 4 to 8 CJK characters from U+4E00 to U+9FA5.
    static bool validateNickname(std::string_view text);
    // 15 or 18 characters: digits, the last one also "x" or "X". An empty text is refused.
    static bool validateIdentityCard(std::string_view text);
};

}  // namespace common
