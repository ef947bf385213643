// Money as text with two decimals, computed in whole cents.

#include <gtest/gtest.h>

#include "service/Money.h"

namespace {

using service::Money;

TEST(MoneyTest, TextsAreReadToTheCent) {
    struct Case {
        const char* text;
        std::optional<long long> cents;
    };
    // Texts need digits on both sides of any point, at most two decimals, and no sign, space,
    // comma or exponent. Seventeen nines would be 9,999,999,999,999,999,900 cents, which is beyond
    // the range of a long long.
    const Case cases[] = {
        {"128.50", 12850},    {"128.5", 12850},        {"128", 12800},
        {"0.05", 5},          {"-3.20", std::nullopt}, {"0", 0},
        {"", std::nullopt},   {"1.234", std::nullopt}, {"1,5", std::nullopt},
        {" 1", std::nullopt}, {"1.", std::nullopt},    {".5", std::nullopt},
        {"-", std::nullopt},  {"1e3", std::nullopt},   {"99999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Money::parse(c.text), c.cents);
    }
}

TEST(MoneyTest, CentsAreWrittenWithTwoDecimals) {
    EXPECT_EQ(Money::text(12850), "128.50");
    EXPECT_EQ(Money::text(5), "0.05");
    EXPECT_EQ(Money::text(0), "0.00");
    // Negative cents are still written out, even though parse refuses negative text.
    EXPECT_EQ(Money::text(-320), "-3.20");
    EXPECT_EQ(Money::text(100000), "1000.00");
}

TEST(MoneyTest, StoredValuesOfEitherTypeAreRead) {
    // Numbers and numeric texts are read as whole units. Null and non-numeric text give no value.
    EXPECT_EQ(Money::ofValue(20), 2000);
    EXPECT_EQ(Money::ofValue(12.5), 1250);
    EXPECT_EQ(Money::ofValue("50"), 5000);
    EXPECT_EQ(Money::ofValue(nullptr), std::nullopt);
    EXPECT_EQ(Money::ofValue("五十"), std::nullopt);
}

}  // namespace
