/*
 * Validates typed text by matching the whole string against one fixed pattern per validator
 * through the regex wrapper.
 */
#include "common/RegularTools.h"

#include "foundation/Regex.h"

namespace common {

namespace {
// The domain must end with a dot and 2 to 4 letters, so longer top-level names fail.
constexpr std::string_view kEmail = R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})";
// The third prefix takes digits only: a class written "[0,0-9]" would also let a comma through.
constexpr std::string_view kMobile = R"(^((13[0-9])|(15[^4,\D])|(18[0-9]))\d{8}$)";
constexpr std::string_view kUserName = R"(^[A-Za-z0-9]{6,20}+$)";
// Same rule as the user name: 6 to 20 ASCII letters or digits.
constexpr std::string_view kPassword = R"(^[a-zA-Z0-9]{6,20}+$)";
constexpr std::string_view kNickname = "^[一-龥]{4,8}$";
constexpr std::string_view kIdentityCard = R"(^(\d{14}|\d{17})(\d|[xX])$)";
}  // namespace

bool RegularTools::validateEmail(std::string_view text) {
    return foundation::Regex::matchesWhole(kEmail, text);
}

bool RegularTools::validateMobile(std::string_view text) {
    return foundation::Regex::matchesWhole(kMobile, text);
}

bool RegularTools::validateUserName(std::string_view text) {
    return foundation::Regex::matchesWhole(kUserName, text);
}

bool RegularTools::validatePassword(std::string_view text) {
    return foundation::Regex::matchesWhole(kPassword, text);
}

bool RegularTools::validateNickname(std::string_view text) {
    return foundation::Regex::matchesWhole(kNickname, text);
}

bool RegularTools::validateIdentityCard(std::string_view text) {
    return !text.empty() && foundation::Regex::matchesWhole(kIdentityCard, text);
}

}  // namespace common
