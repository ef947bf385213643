#pragma once

#include <string>

namespace wallet {

// One payment of a recharge, from the choice of a payment application to its confirmation: what
// the person chose at that moment, and the service's order once it has answered. The attempt
// travels with its payment, so each outcome confirms its own order with its own gift, whatever
// the person chose since.
struct RechargeAttempt {
    // The amount in yuan as decimal text ("300", "12.50").
    std::string amount;
    // The gift per multiple of the rule that applied, sent with the payment order.
    std::string giftPerMultiple;
    // The whole gift shown on the screen, sent with the confirmation.
    std::string gift;
    // The service's payment order ("O_ID"), the wallet payment's trade number.
    std::string orderId;
};

}  // namespace wallet
