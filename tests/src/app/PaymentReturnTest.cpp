/*
 * Runs payments through the scripted payment screens the harness shows and checks how each result
 * comes back. Chat results are recorded into `outcomes` from the notification, and the wallet
 * result arrives through the callback given to payOrder. SetUp subscribes before any test sends a
 * request. The observer casts every object to ChatPayResult by reference, so any other object
 * would make std::any_cast throw std::bad_any_cast.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/ChatPayResult.h"
#include "foundation/LogCapture.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ObserverToken.h"
#include "pay/ChatApi.h"
#include "pay/WalletApi.h"
#include "support/AppHarness.h"

namespace {

// A payment handed to a stand-in payment application comes back to the screen that started it
// through the application delegate, as on the phone: the chat payment as the notification
// "ORDER_PAY_NOTIFICATION" on the main thread, the wallet payment as its callback.
class PaymentReturnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        token = foundation::NotificationCenter::defaultCenter().addObserver(
            "ORDER_PAY_NOTIFICATION", [this](const foundation::Notification& notification) {
                const auto& result = std::any_cast<const app::ChatPayResult&>(notification.object);
                outcomes.push_back(result.status + " " + result.prepayId);
            });
    }
    uitest::AppDriver& driver() { return harness.driver(); }

    testsupport::AppHarness harness;
    foundation::ObserverToken token;
    std::vector<std::string> outcomes;
};

TEST_F(PaymentReturnTest, ChatPaymentsReachTheObserversAsSuccessOrFail) {
    pay::PayReq request{"1230000109", "prepay9001", "Sign=WXPay", "nonce", 1700000000, "SIGN"};
    struct Case {
        const char* button;
        const char* object;
        std::size_t platformCalls;
    };
    // Only a confirmed payment calls the pay endpoint. Failing or cancelling on the payment screen
    // reports fail with the same prepay id and sends nothing there.
    for (const auto& c :
         {Case{"确认付款", "success prepay9001", 1}, Case{"付款失败", "fail prepay9001", 0},
          Case{"取消付款", "fail prepay9001", 0}}) {
        SCOPED_TRACE(c.button);
        outcomes.clear();
        // The transport is reset after each round, so every round scripts its own answers and
        // counts its requests from zero.
        harness.answer("_pay/chat/order", R"({"amount":"300.00"})");
        harness.answer("_pay/chat/pay", R"({"ret":0})");
        ASSERT_TRUE(pay::ChatApi::sendReq(request));
        driver().settle();
        ASSERT_TRUE(driver().tapText(c.button));
        driver().settle();
        EXPECT_EQ(outcomes, std::vector<std::string>{c.object});
        EXPECT_EQ(harness.requestCount("_pay/chat/pay"), c.platformCalls);
        harness.transport().reset();
    }
}

TEST_F(PaymentReturnTest, TheWalletResultGoesToThePaymentsCallbackNotTheStandbyHandler) {
    std::vector<pay::WalletApi::Result> results;
    harness.answer("_pay/wallet/pay", R"({"resultStatus":"9000","result":"done","memo":""})");
    foundation::LogCapture log;
    pay::WalletApi::defaultService().payOrder(
        R"(out_trade_no="9001"&total_fee="2500"&sign="s"&sign_type="RSA")", "ondrel",
        [&results](const pay::WalletApi::Result& result) { results.push_back(result); });
    driver().settle();
    ASSERT_TRUE(driver().isTextVisible("支付宝（模拟）"));
    ASSERT_TRUE(driver().tapText("确认付款"));
    driver().settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].at("resultStatus"), "9000");
    EXPECT_EQ(results[0].at("result"), "done");
    // No line logs the result, so the delegate's stand-by handler never saw it, and no chat
    // outcome was posted.
    EXPECT_FALSE(log.contains("result"));
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
