#include "wallet/GiftComputation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::DevoteModel;
using wallet::GiftComputation;

DevoteModel rule(const char* threshold, const char* gift) {
    DevoteModel model;
    model.PRS_GIFTAMOUNT = threshold;
    model.PRS_WHETHERTOGIVEAWAY = gift;
    return model;
}

// The service's demo rules, in its order.
const std::vector<DevoteModel> kRules = {rule("100", "10"), rule("500", "60"), rule("1000", "150")};

struct Case {
    std::vector<DevoteModel> rules;
    const char* amount;
    const char* total;
    const char* perMultiple;
};

void expectGifts(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        auto gift = GiftComputation::giftFor(c.rules, c.amount);
        EXPECT_EQ(gift.total, c.total);
        EXPECT_EQ(gift.perMultiple, c.perMultiple);
    }
}

TEST(GiftComputationTest, TheLatestRuleReachedGivesItsGiftPerFullMultiple) {
    expectGifts({
        {kRules, "99", "0", "0"},
        {kRules, "99.99", "0", "0"},
        {kRules, "100", "10.00", "10"},
        {kRules, "300", "30.00", "10"},
        {kRules, "499.99", "40.00", "10"},
        {kRules, "500", "60.00", "60"},
        // The whole yuan count towards the multiples, the full amount towards the threshold.
        {kRules, "999.99", "60.00", "60"},
        {kRules, "1000", "150.00", "150"},
        {kRules, "2500", "300.00", "150"},
        {kRules, "5000", "750.00", "150"},
        {kRules, "60000", "9000.00", "150"},
        // The rules' order decides, not their thresholds: the last one reached wins.
        {{rule("1000", "150"), rule("100", "10")}, "2500", "250.00", "10"},
        {{}, "2500", "0", "0"},
    });
}

TEST(GiftComputationTest, NoFullMultipleGivesTheRulesGiftTextAsItIs) {
    expectGifts({
        {{rule("100.3", "5")}, "100.5", "5", "5"},
        {{rule("100.3", "5.5")}, "100.9", "5.5", "5.5"},
    });
}

TEST(GiftComputationTest, GiftsAreExactToTheCent) {
    expectGifts({
        // In single precision these come out a cent off.
        {{rule("1", "0.37")}, "999999", "369999.63", "0.37"},
        {{rule("1", "0.1")}, "3", "0.30", "0.1"},
        {{rule("100", "12.5")}, "300", "37.50", "12.5"},
        // A gift with more than two decimals is rounded to the cent first.
        {{rule("100", "0.125")}, "300", "0.39", "0.125"},
    });
}

TEST(GiftComputationTest, AnyTextReadsAsSomeAmountWithoutOverflow) {
    expectGifts({
        {kRules, "", "0", "0"},
        {kRules, "abc", "0", "0"},
        {kRules, "300abc", "30.00", "10"},
        {kRules, "-500", "0", "0"},
        {kRules, "1e3", "150.00", "150"},
        // Too large for a double: reads 0.
        {kRules, "1e999", "0", "0"},
        // Beyond 32-bit whole yuan: counts as the largest such amount.
        {kRules, "99999999999", "322122450.00", "150"},
        {{rule("0.001", "1")}, "99999999999", "2147483647.00", "1"},
        {kRules, "nan", "0", "0"},
    });
}

TEST(GiftComputationTest, RulesThatCannotBeAppliedNeverApply) {
    expectGifts({
        // A threshold of 0 or less has no multiples.
        {{rule("0", "10")}, "300", "0", "0"},
        {{rule("-100", "10")}, "300", "0", "0"},
        {{rule("abc", "10")}, "300", "0", "0"},
        {{rule("100", "10"), rule("0", "99")}, "300", "30.00", "10"},
        // A gift beyond what can be multiplied in cents.
        {{rule("100", "1e300")}, "300", "0", "0"},
        {{rule("100", "10"), rule("1", "1e999")}, "300", "30.00", "10"},
    });
}

}  // namespace
