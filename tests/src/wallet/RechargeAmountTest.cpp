#include "wallet/RechargeAmount.h"

#include <gtest/gtest.h>

namespace {

using wallet::RechargeAmount;

TEST(RechargeAmountTest, OnlyMoneyAboveZeroIsAnAmount) {
    for (const char* amount :
         {"1", "300", "12.5", "12.50", "0.01", "999999", "999999.99", "0.1", "050"}) {
        SCOPED_TRACE(amount);
        EXPECT_TRUE(RechargeAmount::accepts(amount));
    }
    for (const char* amount : {"",
                               "0",
                               "0.00",
                               "00",
                               "abc",
                               "-5",
                               "+5",
                               "1e9",
                               "12.",
                               ".5",
                               "12.345",
                               "1000000",
                               "1 000",
                               " 300",
                               "300 ",
                               "3,00",
                               "1\"&notify_url=\"http://x",
                               "１００",
                               "NaN",
                               "inf"}) {
        SCOPED_TRACE(amount);
        EXPECT_FALSE(RechargeAmount::accepts(amount));
    }
}

// The field holds what money is typed with: digits, one point and two decimals. What it holds
// need not be an amount yet ("", ".", "1000000"): "充值" judges that.
TEST(RechargeAmountTest, TheFieldHoldsOnlyMoneyBeingTyped) {
    for (const char* typed : {"", ".", "0", "12.", ".5", "0.0", "12.34", "1000000", "007"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(RechargeAmount::mayBeTyped(typed));
    }
    for (const char* typed : {"25.559", "25.55.", "1..", "..", "12.345", "-5", "+5", "1e3", "a",
                              "3,00", " 1", "1 ", "１００", "1\"&notify_url=\"x"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(RechargeAmount::mayBeTyped(typed));
    }
}

}  // namespace
