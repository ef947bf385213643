#pragma once

#include <nlohmann/json.hpp>

namespace service {

// The recharge gifts of the demo table "giftRules": rows {PRS_ID, PRS_GIFTAMOUNT (the threshold
// in yuan), PRS_WHETHERTOGIVEAWAY (the gift per multiple of the threshold)}, each a number or a
// text. The service gives its own gift and never the one a client names.
class GiftRules {
  public:
    explicit GiftRules(const nlohmann::json& rows) : rows_(rows) {}

    // The gift in cents for a recharge of `amountCents`: under the last rule in table order whose
    // threshold T is at most the amount, M = (whole yuan of the amount) / T, and the gift is M
    // times the rule's gift, or the rule's gift once when M is 0; no gift below every threshold.
    // A rule whose threshold is not above 0 or whose gift is not money never applies.
    long long giftCents(long long amountCents) const;

  private:
    const nlohmann::json& rows_;
};

}  // namespace service
