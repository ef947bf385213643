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
};

}  // namespace wallet
