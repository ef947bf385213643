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

}  // namespace
