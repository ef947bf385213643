// The service's own recharge gift, in whole cents, under rules whose values come as numbers or
// texts, including rules that can never apply.

#include <gtest/gtest.h>

#include "service/GiftRules.h"
#include "service/Money.h"

namespace {

using service::GiftRules;
using service::Money;

TEST(GiftRulesTest, TheLastRuleReachedGivesItsGiftPerWholeMultiple) {
    // Rules 4 and 5 have a threshold of 0 or below, and rule 6's gift is not a number. The cases
    // show that none of them ever applies.
    const nlohmann::json rules = nlohmann::json::parse(R"([
        {"PRS_ID": 1, "PRS_GIFTAMOUNT": 100, "PRS_WHETHERTOGIVEAWAY": "10"},
        {"PRS_ID": 2, "PRS_GIFTAMOUNT": "500", "PRS_WHETHERTOGIVEAWAY": 60},
        {"PRS_ID": 3, "PRS_GIFTAMOUNT": 1000, "PRS_WHETHERTOGIVEAWAY": "0.37"},
        {"PRS_ID": 4, "PRS_GIFTAMOUNT": 0, "PRS_WHETHERTOGIVEAWAY": "99"},
        {"PRS_ID": 5, "PRS_GIFTAMOUNT": -5, "PRS_WHETHERTOGIVEAWAY": "99"},
        {"PRS_ID": 6, "PRS_GIFTAMOUNT": 200, "PRS_WHETHERTOGIVEAWAY": "a lot"}])");
    // "999999" reaches rule 3: 999 whole thousands times 0.37 is 369.63. "499.99" reaches only
    // rule 1: 4 hundreds times 10.00 is 40.00.
    const std::pair<const char*, const char*> cases[] = {
        {"99.99", "0.00"}, {"100", "10.00"}, {"499.99", "40.00"},  {"500", "60.00"},
        {"999", "60.00"},  {"1000", "0.37"}, {"999999", "369.63"}, {"0.01", "0.00"},
    };
    GiftRules gifts(rules);
    for (const auto& [amount, gift] : cases) {
        // Every amount text here parses, so dereferencing the optional is fine for these cases.
        EXPECT_EQ(Money::text(gifts.giftCents(*Money::parse(amount))), gift) << amount;
    }
}

TEST(GiftRulesTest, TheDemoRulesGiveTheDocumentedGifts) {
    const nlohmann::json rules = nlohmann::json::parse(R"([
        {"PRS_ID": 1, "PRS_GIFTAMOUNT": 100, "PRS_WHETHERTOGIVEAWAY": "10"},
        {"PRS_ID": 2, "PRS_GIFTAMOUNT": 500, "PRS_WHETHERTOGIVEAWAY": "60"},
        {"PRS_ID": 3, "PRS_GIFTAMOUNT": 1000, "PRS_WHETHERTOGIVEAWAY": "150"}])");
    GiftRules gifts(rules);
    // 60000.00 holds 60 thousands, times 150 gives 9000.00. 5000.00 gives 5 times 150, which is
    // 750.00. 99.00 is below the lowest threshold.
    EXPECT_EQ(Money::text(gifts.giftCents(6000000)), "9000.00");
    EXPECT_EQ(Money::text(gifts.giftCents(500000)), "750.00");
    EXPECT_EQ(gifts.giftCents(9900), 0);
    // With no rules at all, no gift is given.
    EXPECT_EQ(GiftRules(nlohmann::json::array()).giftCents(100000), 0);
}

}  // namespace
