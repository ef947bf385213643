#pragma once

#include <string>

#include "wallet/Order.h"

namespace wallet {

// The wallet order of a balance recharge: the demo merchant's fixed fields, the service's trade
// number and the amount as the person chose it (decimal text, e.g. "2500" or "12.50").
Order makeRechargeOrder(std::string tradeNO, std::string amount);

}  // namespace wallet
