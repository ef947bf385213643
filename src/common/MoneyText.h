#pragma once

#include <optional>
#include <string>

namespace common {

// Money as the side menus and the recharge screen show it: two decimals of the amount's text read
// as a double, so that cents survive even in large sums. A text that does not start with a number,
// or none, shows "0.00".
class MoneyText {
  public:
    MoneyText() = delete;

    static std::string twoDecimals(const std::optional<std::string>& amount);
    static std::string twoDecimals(double amount);
    // A figure the service sent, with two decimals; empty when there is none to show: no text,
    // or one that does not start with a number a double holds. Never a made-up "0.00".
    static std::string twoDecimalsOrAbsent(const std::optional<std::string>& amount);
};

}  // namespace common
