/*
 * Computes the recharge gift from the table rows, which are read anew on each call.
 */
#include "service/GiftRules.h"

#include <optional>

#include "service/Money.h"
#include "service/RecordTable.h"
#include "service/RequestParams.h"

namespace service {

namespace {

std::optional<long long> thresholdOf(const nlohmann::json& rule) {
    nlohmann::json value = RecordTable::valueOr(rule, "PRS_GIFTAMOUNT", nullptr);
    std::optional<long long> yuan;
    if (value.is_number_integer()) {
        yuan = value.get<long long>();
    } else if (value.is_string()) {
        yuan = RequestParams::parseInteger(value.get<std::string>());
    }
    // An unparsable threshold, or one at or below 0, disables the rule.
    if (!yuan || *yuan <= 0) {
        return std::nullopt;
    }
    return yuan;
}

}  // namespace

long long GiftRules::giftCents(long long amountCents) const {
    long long wholeYuan = amountCents / 100;
    long long gift = 0;
    for (const auto& rule : rows_) {
        auto threshold = thresholdOf(rule);
        auto perMultiple =
            Money::ofValue(RecordTable::valueOr(rule, "PRS_WHETHERTOGIVEAWAY", nullptr));
        // The comparison is in cents, so a recharge of 99.50 misses a threshold of 100.
        if (!threshold || !perMultiple || *threshold * 100 > amountCents) {
            continue;
        }
        long long multiples = wholeYuan / *threshold;
        // Later qualifying rules overwrite the gift; with threshold 100 and a gift of 20.00, a
        // recharge of 250.00 gives 2 multiples, so 40.00.
        gift = multiples == 0 ? *perMultiple : multiples * *perMultiple;
    }
    return gift;
}

}  // namespace service
