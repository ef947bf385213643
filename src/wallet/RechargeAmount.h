#pragma once

#include <string_view>

namespace wallet {

// What the recharge accepts as an amount: money in yuan, up to six whole digits and at most two
// decimals ("300", "12.5", "0.01"), above 0. Anything else ("abc", "-5", "1e9", an order text's
// quote) never reaches a payment order or the signed order text.
class RechargeAmount {
  public:
    RechargeAmount() = delete;

    static bool accepts(std::string_view text);
    // Whether the amount field may hold the text while an amount is typed, as payment screens
    // take money: digits, at most one decimal point and at most two digits after it. Texts on
    // the way to an amount ("", ".", "12.") may be held; "充值" then judges them with `accepts`.
    static bool mayBeTyped(std::string_view text);
};

}  // namespace wallet
