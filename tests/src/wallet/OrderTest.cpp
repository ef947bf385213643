#include "wallet/Order.h"

#include <gtest/gtest.h>

#include "wallet/MerchantConfig.h"
#include "wallet/RechargeOrder.h"

namespace {

using wallet::Order;

Order everyField() {
    Order order;
    order.partner = "P";
    order.seller = "S";
    order.tradeNO = "T";
    order.productName = "名";
    order.productDescription = "D";
    order.amount = "1";
    order.notifyURL = "N";
    order.service = "V";
    order.paymentType = "Y";
    order.inputCharset = "C";
    order.itBPay = "B";
    order.showUrl = "U";
    order.rsaDate = "R";
    order.appID = "A";
    return order;
}

TEST(OrderTest, EveryFieldInTheFixedOrderAndOnlyThoseSet) {
    EXPECT_EQ(everyField().description(),
              "partner=\"P\"&seller_id=\"S\"&out_trade_no=\"T\"&subject=\"名\"&body=\"D\""
              "&total_fee=\"1\"&notify_url=\"N\"&service=\"V\"&payment_type=\"Y\""
              "&_input_charset=\"C\"&it_b_pay=\"B\"&show_url=\"U\"&sign_date=\"R\"&app_id=\"A\"");

    Order two;
    two.amount = "100";
    two.tradeNO = "9001";
    EXPECT_EQ(two.description(), "&out_trade_no=\"9001\"&total_fee=\"100\"");
    EXPECT_EQ(Order().description(), "");
}

TEST(OrderTest, ExtraPairsFollowTheFixedKeysInTheirOrder) {
    Order order({{"z", "1"}, {"a", "2"}});
    order.partner = "P";
    EXPECT_EQ(order.description(), "partner=\"P\"&z=\"1\"&a=\"2\"");
}

TEST(OrderTest, ValuesStandUnchangedButOnlyUnquotedOnesMayBeSigned) {
    Order order;
    order.amount = "1&x=2";
    EXPECT_EQ(order.description(), "&total_fee=\"1&x=2\"");
    EXPECT_TRUE(order.isUnambiguous());

    // A quote in the typed amount would sign a second notify URL of the typist's choosing.
    order.amount = "1\"&notify_url=\"http://x";
    EXPECT_EQ(order.description(), "&total_fee=\"1\"&notify_url=\"http://x\"");
    EXPECT_FALSE(order.isUnambiguous());

    Order trade;
    trade.tradeNO = "9\"";
    EXPECT_FALSE(trade.isUnambiguous());
    for (const char* key : {"a=b", "a&b", "a\"b"}) {
        EXPECT_FALSE(Order(Order::ExtraParams{{key, "1"}}).isUnambiguous()) << key;
    }
    EXPECT_FALSE(Order(Order::ExtraParams{{"k", "\""}}).isUnambiguous());
    EXPECT_TRUE(everyField().isUnambiguous());
}

TEST(OrderTest, ARechargeOrderCarriesTheTwelveKeysOfTheDemoMerchant) {
    using wallet::MerchantConfig;
    std::string expected =
        "partner=\"" + std::string(MerchantConfig::kPartner) + "\"&seller_id=\"" +
        std::string(MerchantConfig::kSeller) +
        "\"&out_trade_no=\"9001\"&subject=\"Velqor专车\"&body=\"Velqor专车充值\""
        "&total_fee=\"2500\"&notify_url=\"" +
        std::string(MerchantConfig::kNotifyURL) +
        "\"&service=\"mobile.securitypay.pay\"&payment_type=\"1\"&_input_charset=\"utf-8\""
        "&it_b_pay=\"30m\"&show_url=\"" +
        std::string(MerchantConfig::kShowURL) + "\"";
    EXPECT_EQ(wallet::makeRechargeOrder("9001", "2500").description(), expected);
    EXPECT_EQ(MerchantConfig::kPartner.size(), 16u);
}

}  // namespace
