#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "models/DevoteModel.h"

namespace wallet {

// The gift that the service's rules add to a recharge, as the recharge screen shows and sends it.
struct RechargeGift {
    // The whole gift, in yuan with two decimals ("30.00"), or a rule's gift text as it is when
    // the amount holds no full multiple of its threshold, or "0" when no rule applies.
    std::string total = "0";
    // The gift per multiple of the rule that applied, its text as the rule has it; "0" when none.
    std::string perMultiple = "0";
};

// Works out the gift of an amount from the gift rules, exactly to the cent. The rule that
// applies is the latest in the service's order whose threshold the amount reaches; the whole
// yuan of the amount count towards the multiples of the threshold, while the comparison uses
// the full amount. With the rules (100, 10), (500, 60), (1000, 150): 300 gives 30.00 at 10 a
// multiple, 2500 gives 300.00 at 150, 999.99 gives 60.00 at 60 and 99 gives "0".
//
// Any text is an amount here, since the gift follows every keystroke: a text that does not start
// with a number reads 0, and so does a number too large for a double ("1e999"); an amount beyond
// 32-bit whole yuan counts as the largest such amount. A rule whose threshold is not above 0, or
// whose gift is no sum of money this can multiply, never applies.
class GiftComputation {
  public:
    GiftComputation() = delete;

    static RechargeGift giftFor(const std::vector<models::DevoteModel>& rules,
                                std::string_view amount);
};

}  // namespace wallet
