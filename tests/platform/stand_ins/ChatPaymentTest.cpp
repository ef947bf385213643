/*
 * Drives ChatApi payments end to end with an application on screen. A request handed over with
 * sendReq is taken up only on a later turn of the main thread, and the chat panel then fetches the
 * amount from the scripted platform. A button on the panel ends the payment, and the application
 * is reopened with a URL that carries the result code. The tests step along this path with
 * driver->settle, which runs the deferred work, and with deliver, which first lets the scripted
 * platform answers arrive. Queued outcomes and environment variables let a payment end without a
 * panel.
 */
#include <gtest/gtest.h>

#include "PaymentAppFixture.h"
#include "foundation/RecentRecord.h"
#include "http/ScriptedAnswer.h"
#include "pay/ChatApi.h"
#include "pay/PaymentAppPanel.h"
#include "pay/PaymentPlatform.h"
#include "support/ScopedEnvironmentVariable.h"

namespace {

using pay::ChatApi;
using pay::PaymentOutcome;

constexpr const char* kAppId = "wxe1f07b9d3a6c5847";

// The fields follow the order in which the pay request's parameters are checked: partner id,
// prepay id, package, nonce, timestamp, sign. The timestamp is the largest 32-bit unsigned value,
// and the first test checks that it is sent as the same decimal digits.
pay::PayReq payRequest(const std::string& prepayId = "prepay9001") {
    return {"1230000109", prepayId,
            "Sign=WXPay", "5K8264ILTKCH16CQ2502SI8ZNMTM67VS",
            4294967295u,  "C380BEC2BFD727A4B6845133519F3AD6"};
}

class ChatPaymentTest : public paytest::PaymentAppFixture {
  protected:
    // The fixture's SetUp resets ChatApi, which drops any registration, so the app has to be
    // registered after it.
    void SetUp() override {
        PaymentAppFixture::SetUp();
        ChatApi::registerApp(kAppId, "demo 2.0");
    }
    // isTextVisible matches the whole text as a pattern, so this finds only the panel's exact
    // title.
    bool panelShown() const { return driver->isTextVisible("微信支付（模拟）"); }
    // Hands a request over and lets the chat application show its panel with the amount.
    void payAndShowPanel(const pay::PayReq& request = payRequest()) {
        script("_pay/chat/order", R"({"amount":"300.00"})");
        ASSERT_TRUE(ChatApi::sendReq(request));
        // Settling takes up the handed-over request and sends the panel's order request; deliver
        // answers it so that the amount can be shown.
        driver->settle();
        deliver();
        ASSERT_TRUE(panelShown());
    }
};

TEST_F(ChatPaymentTest, AConfirmedPaymentIsSettledOnceAndReopensTheApplicationWithItsCode) {
    script("_pay/chat/order", R"({"amount":"300.00"})");
    ASSERT_TRUE(ChatApi::sendReq(payRequest()));
    // Nothing happens inside the call: the screen observes the outcome only after it returns.
    EXPECT_TRUE(transport->requests().empty());
    EXPECT_FALSE(panelShown());
    driver->settle();
    deliver();
    ASSERT_TRUE(panelShown());
    // The dot is escaped because the text is matched as a pattern.
    EXPECT_TRUE(driver->isTextVisible("¥300\\.00"));
    ASSERT_EQ(requestsTo("_pay/chat/order").size(), 1u);
    // The order request is the platform base URL plus "chat/order", with the prepay id as its
    // query.
    EXPECT_EQ(requestsTo("_pay/chat/order")[0].url(),
              std::string(kPlatform) + "chat/order?prepayid=prepay9001");

    script("_pay/chat/pay", R"({"ret":0})");
    ASSERT_TRUE(driver->tapText("确认付款"));
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(app->reopened.empty());  // not before the platform has answered
    // deliver lets the scripted pay answer arrive, and only then is the application reopened.
    deliver();

    auto pays = requestsTo("_pay/chat/pay");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].method(), http::Method::Post);
    // The app id comes from registerApp in SetUp; the rest are the request's own fields, with the
    // timestamp written in decimal.
    EXPECT_EQ(pays[0].parameters,
              (http::Parameters{{"appid", kAppId},
                                {"partnerid", "1230000109"},
                                {"prepayid", "prepay9001"},
                                {"package", "Sign=WXPay"},
                                {"noncestr", "5K8264ILTKCH16CQ2502SI8ZNMTM67VS"},
                                {"timestamp", "4294967295"},
                                {"sign", "C380BEC2BFD727A4B6845133519F3AD6"}}));
    ASSERT_EQ(app->reopened.size(), 1u);
    // The outcome names the request it answers.
    EXPECT_EQ(app->reopened[0].first,
              std::string(kAppId) + "://pay/?returnKey=&ret=0&errStr=&prepayid=prepay9001");
    // The second element is the source application that the reopen reports.
    EXPECT_EQ(app->reopened[0].second, "ondrel.stand-in.chat");
    EXPECT_EQ(ChatApi::sentRequests().size(), 1u);
}

TEST_F(ChatPaymentTest, ALongRunOfPaymentsKeepsOnlyTheLatestRequests) {
    constexpr int kPayments = 100;
    for (int i = 0; i < kPayments; ++i) {
        // Each queued Cancelled outcome ends its payment without a panel or a platform call, so
        // one settle per payment is enough for its reopen.
        ChatApi::queueOutcome(PaymentOutcome::Cancelled);
        ASSERT_TRUE(ChatApi::sendReq(payRequest("prepay" + std::to_string(i))));
        driver->settle();
    }
    EXPECT_EQ(reopenedURLs().size(), static_cast<std::size_t>(kPayments))
        << "every payment was answered";
    const auto sent = ChatApi::sentRequests();
    ASSERT_FALSE(sent.empty());
    // The record of sent requests is bounded by the default capacity and keeps the newest at the
    // back, so after 100 sends the last one is "prepay99".
    EXPECT_LE(sent.size(), foundation::RecentRecord<pay::PayReq>::kDefaultCapacity);
    EXPECT_EQ(sent.back().prepayId, "prepay99");
}

TEST_F(ChatPaymentTest, EveryWayAPaymentEndsGivesItsCodeOnce) {
    struct Case {
        const char* button;
        const char* platformAnswer;  // none: the platform is not asked
        const char* url;
    };
    // The failure and cancel buttons end the payment without asking the platform. Confirming asks
    // it: a platform error gives ret=-1 with the platform's error text, and a body that is not
    // JSON gives ret=-1 with an empty errStr.
    const Case cases[] = {
        {"付款失败", nullptr,
         "://pay/?returnKey=&ret=-1&errStr=%E4%BB%98%E6%AC%BE%E5%A4%B1%E8%B4%A5"},
        {"取消付款", nullptr,
         "://pay/?returnKey=&ret=-2&errStr=%E7%94%A8%E6%88%B7%E5%8F%96%E6%B6%88%E6%94%AF%E4%BB%98"},
        {"确认付款", R"({"ret":-1,"errStr":"签名错误"})",
         "://pay/?returnKey=&ret=-1&errStr=%E7%AD%BE%E5%90%8D%E9%94%99%E8%AF%AF"},
        {"确认付款", "not json", "://pay/?returnKey=&ret=-1&errStr="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Clearing the reopened URLs and the transport keeps each case's counts to itself.
        app->reopened.clear();
        transport->reset();
        payAndShowPanel();
        if (c.platformAnswer) {
            // The answer is enqueued with an explicit status and content type so that the body
            // goes out as written, including the one that is not JSON.
            transport->enqueue("_pay/chat/pay", http::ScriptedAnswer::respond(
                                                    200, "application/json", c.platformAnswer));
        }
        ASSERT_TRUE(driver->tapText(c.button));
        deliver();
        EXPECT_EQ(requestsTo("_pay/chat/pay").size(), c.platformAnswer ? 1u : 0u);
        ASSERT_EQ(app->reopened.size(), 1u);
        // rfind with position 0 is a starts-with test, so the prepayid that follows errStr is not
        // compared.
        EXPECT_EQ(app->reopened[0].first.rfind(std::string(kAppId) + c.url, 0), 0u)
            << app->reopened[0].first;
    }
}

TEST_F(ChatPaymentTest, AnUnreachablePlatformFailsThePayment) {
    payAndShowPanel();
    transport->enqueue("_pay/chat/pay",
                       http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    ASSERT_TRUE(driver->tapText("确认付款"));
    deliver();
    ASSERT_EQ(app->reopened.size(), 1u);
    // A connection failure also ends with ret=-1, and a prefix ending in "errStr=%" shows that the
    // error text is not empty.
    EXPECT_EQ(
        app->reopened[0].first.rfind(std::string(kAppId) + "://pay/?returnKey=&ret=-1&errStr=%", 0),
        0u);
}

TEST_F(ChatPaymentTest, AnUnknownAmountLeavesThePanelWithoutOne) {
    // A 404 for the order request leaves the amount unknown.
    transport->enqueue("_pay/chat/order",
                       http::ScriptedAnswer::respond(404, "application/json", R"({"errStr":"x"})"));
    ASSERT_TRUE(ChatApi::sendReq(payRequest()));
    driver->settle();
    deliver();
    ASSERT_TRUE(panelShown());
    // "¥.*" matches any amount text, so no amount is shown at all, while the panel can still be
    // confirmed.
    EXPECT_FALSE(driver->isTextVisible("¥.*"));
    EXPECT_TRUE(driver->isTextVisible("确认付款"));
}

TEST_F(ChatPaymentTest, RefusedWhenNotRegisteredOrNotInstalled) {
    {
        // Inside this scope, ONDREL_CHAT_APP="absent" makes the chat application count as not
        // installed; leaving the scope restores the unset value the fixture gives it.
        testsupport::ScopedEnvironmentVariable absent("ONDREL_CHAT_APP", "absent");
        EXPECT_FALSE(ChatApi::isInstalled());
        EXPECT_FALSE(ChatApi::sendReq(payRequest()));
    }
    EXPECT_TRUE(ChatApi::isInstalled());
    // setInstalled(false) refuses sends just as the environment did.
    ChatApi::setInstalled(false);
    EXPECT_FALSE(ChatApi::sendReq(payRequest()));
    ChatApi::resetForTesting();  // no longer registered
    EXPECT_FALSE(ChatApi::sendReq(payRequest()));
    // Settling and delivering after three refused sends shows that none of them left anything
    // behind: no record, no platform request, no panel and no reopen.
    driver->settle();
    deliver();
    EXPECT_TRUE(ChatApi::sentRequests().empty());
    EXPECT_TRUE(transport->requests().empty());
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(app->reopened.empty());
}

TEST_F(ChatPaymentTest, ScriptedOutcomesAnswerWithoutAPanel) {
    ChatApi::queueOutcome(PaymentOutcome::Paid);
    ChatApi::queueOutcome(PaymentOutcome::Cancelled);
    script("_pay/chat/pay", R"({"ret":0})");
    // Queued outcomes are taken in send order, so "first" is paid and "second" is cancelled.
    ASSERT_TRUE(ChatApi::sendReq(payRequest("first")));
    ASSERT_TRUE(ChatApi::sendReq(payRequest("second")));
    // Both sends return before anything is answered.
    EXPECT_TRUE(app->reopened.empty());
    driver->settle();
    deliver();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(requestsTo("_pay/chat/order").empty());
    // A Paid outcome skips the order request and the panel but still asks the platform to pay; the
    // cancelled payment needs only the settle, so it returns first.
    ASSERT_EQ(requestsTo("_pay/chat/pay").size(), 1u);
    EXPECT_EQ(requestsTo("_pay/chat/pay")[0].parameter("prepayid"), "first");
    // The cancelled one needs no platform and comes back first.
    EXPECT_EQ(
        reopenedURLs(),
        (std::vector<std::string>{
            std::string(kAppId) +
                "://pay/"
                "?returnKey=&ret=-2&errStr=%E7%94%A8%E6%88%B7%E5%8F%96%E6%B6%88%E6%94%AF%E4%BB%98"
                "&prepayid=second",
            std::string(kAppId) + "://pay/?returnKey=&ret=0&errStr=&prepayid=first"}));

    // With nothing queued, the environment answers for every payment.
    testsupport::ScopedEnvironmentVariable failing("ONDREL_PAY_OUTCOME", "fail");
    // With the queue now empty, ONDREL_PAY_OUTCOME=fail ends this payment. It needs no platform,
    // so a settle alone brings the third reopen.
    ASSERT_TRUE(ChatApi::sendReq(payRequest("third")));
    driver->settle();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(app->reopened.size(), 3u);
}

TEST_F(ChatPaymentTest, TwoRequestsGetAPanelAndAnOutcomeEach) {
    payAndShowPanel(payRequest("first"));
    // Each call opens its own panel, so two of them are stacked.
    payAndShowPanel(payRequest("second"));
    ASSERT_TRUE(driver->tapText("取消付款"));  // the newest panel is on top
    deliver();
    // Cancelling the top panel ends "second" and leaves the panel for "first" on screen.
    ASSERT_TRUE(panelShown());
    script("_pay/chat/pay", R"({"ret":0})");
    ASSERT_TRUE(driver->tapText("确认付款"));
    deliver();
    EXPECT_FALSE(panelShown());
    ASSERT_EQ(requestsTo("_pay/chat/pay").size(), 1u);
    // Only the confirmed payment reaches the platform, and it is the older one.
    EXPECT_EQ(requestsTo("_pay/chat/pay")[0].parameter("prepayid"), "first");
    EXPECT_EQ(app->reopened.size(), 2u);
}

TEST_F(ChatPaymentTest, TheStandInsPlatformIsBesideTheService) {
    // With both variables unset by the fixture, the base URL is kPlatform.
    EXPECT_EQ(pay::PaymentPlatform::baseURL(), kPlatform);
    {
        testsupport::ScopedEnvironmentVariable service("ONDREL_SERVICE_URL",
                                                       "http://127.0.0.1:5000/");
        // A service URL gains the "_pay/" path.
        EXPECT_EQ(pay::PaymentPlatform::baseURL(), "http://127.0.0.1:5000/_pay/");
        testsupport::ScopedEnvironmentVariable pay("ONDREL_PAY_URL", "http://127.0.0.1:6000/p");
        // A pay URL overrides the service URL and gains a trailing slash.
        EXPECT_EQ(pay::PaymentPlatform::baseURL(), "http://127.0.0.1:6000/p/");
    }
}

TEST_F(ChatPaymentTest, AResetWithdrawsThePaymentsUnderWay) {
    payAndShowPanel();
    // Resetting while a panel is open removes the panel and reopens nothing.
    ChatApi::resetForTesting();
    driver->settle();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(app->reopened.empty());
}

}  // namespace
