/*
 * Drives WalletApi payments: payOrder shows a panel after a settle, a button there ends the
 * payment, sometimes after the scripted platform verifies it, and the application is reopened with
 * a safepay URL. ReopenedApp only records those URLs, so the tests hand them back to
 * processOrderWithPaymentResult. That call gives the result to the waiting payment's callback or,
 * when none is waiting, to the stand-by handler. The records of orders and of processed URLs are
 * bounded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "PaymentAppFixture.h"

#include "foundation/RecentRecord.h"
#include "http/ScriptedAnswer.h"
#include "pay/WalletApi.h"
#include "pay/WalletPaySession.h"

namespace {

using pay::PaymentOutcome;
using pay::WalletApi;

// An order text of quoted key-value pairs joined by '&'. total_fee is shown on the panel, and the
// sign stays percent-encoded as given.
constexpr const char* kOrder =
    R"(partner="2016000000000001"&out_trade_no="9001"&subject="Velqor专车"&total_fee="2500")"
    R"(&sign="a%2Bb%3D"&sign_type="RSA")";

// The results each callback received.
struct Results {
    std::vector<WalletApi::Result> paid;
    std::vector<WalletApi::Result> standby;
    // Both handlers capture this, so a Results must outlive them; assigning a new value to it
    // keeps the same object, and the handlers stay valid.
    WalletApi::Handler payCallback() {
        return [this](const WalletApi::Result& result) { paid.push_back(result); };
    }
    WalletApi::Handler standbyHandler() {
        return [this](const WalletApi::Result& result) { standby.push_back(result); };
    }
};

class WalletPaymentTest : public paytest::PaymentAppFixture {
  protected:
    // The shared default service, which the fixture resets between tests.
    WalletApi& wallet = WalletApi::defaultService();
    Results results;

    bool panelShown() const { return driver->isTextVisible("支付宝（模拟）"); }
    // Hands every URL the application was reopened with to the SDK, as the application does.
    void processReopenedURLs() {
        for (const auto& url : reopenedURLs()) {
            // The stand-by handler is passed every time; a waiting payment's own callback takes
            // the result first.
            wallet.processOrderWithPaymentResult(url, results.standbyHandler());
        }
        // Cleared so that the next call does not hand the same URLs over twice.
        app->reopened.clear();
    }
};

TEST_F(WalletPaymentTest, AConfirmedOrderIsVerifiedByThePlatformAndItsResultReachesTheCallback) {
    wallet.payOrder(kOrder, "ondrel", results.payCallback());
    // The panel appears only after a settle.
    EXPECT_FALSE(panelShown());
    driver->settle();
    ASSERT_TRUE(panelShown());
    EXPECT_TRUE(driver->isTextVisible("¥2500"));
    EXPECT_TRUE(app->reopened.empty());

    // The platform's answer carries the settled order text, which must reach the callback
    // unchanged.
    std::string settled = std::string(kOrder) + "&success=\"true\"";
    script("_pay/wallet/pay",
           nlohmann::json({{"resultStatus", "9000"}, {"result", settled}, {"memo", ""}}).dump());
    ASSERT_TRUE(driver->tapText("确认付款"));
    deliver();
    auto pays = requestsTo("_pay/wallet/pay");
    ASSERT_EQ(pays.size(), 1u);
    // The order string is sent unchanged as the only parameter.
    EXPECT_EQ(pays[0].parameters, (http::Parameters{{"orderString", kOrder}}));
    ASSERT_EQ(app->reopened.size(), 1u);
    EXPECT_EQ(app->reopened[0].second, "ondrel.stand-in.wallet");
    EXPECT_EQ(
        app->reopened[0].first.rfind("ondrel://safepay/?resultStatus=9000&result=partner%3D%22", 0),
        0u);

    processReopenedURLs();
    ASSERT_EQ(results.paid.size(), 1u);
    EXPECT_EQ(results.paid[0].at("resultStatus"), "9000");
    EXPECT_EQ(results.paid[0].at("result"), settled);
    EXPECT_EQ(results.paid[0].at("memo"), "");
    // The waiting payment's callback took the result, so the stand-by handler saw nothing.
    EXPECT_TRUE(results.standby.empty());
    ASSERT_EQ(wallet.payOrders().size(), 1u);
    EXPECT_EQ(wallet.payOrders()[0].orderString, kOrder);
    EXPECT_EQ(wallet.payOrders()[0].fromScheme, "ondrel");
}

TEST_F(WalletPaymentTest, ALongRunOfPaymentsKeepsOnlyTheLatestRecords) {
    constexpr int kPayments = 100;
    for (int i = 0; i < kPayments; ++i) {
        // A queued Cancelled ends each payment without a panel or the platform, so one settle and
        // one hand-over answer it.
        wallet.queueOutcome(PaymentOutcome::Cancelled);
        wallet.payOrder(std::string(kOrder) + "&n=" + std::to_string(i), "ondrel",
                        results.payCallback());
        driver->settle();
        processReopenedURLs();
    }
    EXPECT_EQ(results.paid.size(), static_cast<std::size_t>(kPayments))
        << "every payment was answered";
    const std::size_t capacity = foundation::RecentRecord<std::string>::kDefaultCapacity;
    ASSERT_FALSE(wallet.payOrders().empty());
    // Both the order record and the processed-URL record stay within the default capacity, with
    // the newest order at the back.
    EXPECT_LE(wallet.payOrders().size(), capacity);
    EXPECT_EQ(wallet.payOrders().back().orderString, std::string(kOrder) + "&n=99");
    ASSERT_FALSE(wallet.processedUrls().empty());
    EXPECT_LE(wallet.processedUrls().size(), capacity);
}

TEST_F(WalletPaymentTest, FailureCancellationAndRefusalGiveTheirStatuses) {
    struct Case {
        const char* button;
        const char* platformAnswer;
        const char* status;
        const char* memo;
    };
    // The statuses are "4000" for failure and "6000" for cancel, or the platform's own status and
    // memo when it refuses; result is empty in each case.
    const Case cases[] = {
        {"付款失败", nullptr, "4000", "付款失败"},
        {"取消付款", nullptr, "6000", "用户中途取消"},
        {"确认付款", R"({"resultStatus":"4000","memo":"金额不符"})", "4000", "金额不符"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        transport->reset();
        // Assigning a fresh value clears earlier results while the handlers' captured this stays
        // valid.
        results = {};
        if (c.platformAnswer) {
            script("_pay/wallet/pay", c.platformAnswer);
        }
        wallet.payOrder(kOrder, "ondrel", results.payCallback());
        driver->settle();
        ASSERT_TRUE(driver->tapText(c.button));
        deliver();
        EXPECT_EQ(requestsTo("_pay/wallet/pay").size(), c.platformAnswer ? 1u : 0u);
        processReopenedURLs();
        ASSERT_EQ(results.paid.size(), 1u);
        EXPECT_EQ(results.paid[0].at("resultStatus"), c.status);
        EXPECT_EQ(results.paid[0].at("memo"), c.memo);
        EXPECT_EQ(results.paid[0].at("result"), "");
    }
}

TEST_F(WalletPaymentTest, AResultWithNothingPendingGoesToTheStandbyHandler) {
    // With no payment waiting, the result goes to the stand-by handler, with its memo
    // percent-decoded.
    wallet.processOrderWithPaymentResult(
        "ondrel://safepay/?resultStatus=9000&memo=%E6%88%90%E5%8A%9F", results.standbyHandler());
    ASSERT_EQ(results.standby.size(), 1u);
    EXPECT_EQ(results.standby[0].at("memo"), "成功");

    // A payment's callback gets one result; the next goes to the stand-by handler again.
    wallet.queueOutcome(PaymentOutcome::Cancelled);
    wallet.payOrder(kOrder, "ondrel", results.payCallback());
    driver->settle();
    processReopenedURLs();
    wallet.processOrderWithPaymentResult("ondrel://safepay/?resultStatus=6000",
                                         results.standbyHandler());
    EXPECT_EQ(results.paid.size(), 1u);
    EXPECT_EQ(results.standby.size(), 2u);
    // Three URLs were processed: two directly and one from the reopen.
    EXPECT_EQ(wallet.processedUrls().size(), 3u);
}

TEST_F(WalletPaymentTest, ANewerPaymentReplacesTheOneWaiting) {
    Results older;
    wallet.payOrder(kOrder, "ondrel", older.payCallback());
    driver->settle();
    ASSERT_TRUE(panelShown());
    // A second payOrder before the first one ends drops the first payment, along with its panel
    // and its callback.
    wallet.payOrder(std::string(kOrder) + "&x=\"1\"", "ondrel", results.payCallback());
    driver->settle();
    ASSERT_TRUE(driver->tapText("取消付款"));
    // A cancel needs no platform answer, so a settle is enough.
    driver->settle();
    EXPECT_FALSE(panelShown());  // the older panel went with its payment
    processReopenedURLs();
    EXPECT_TRUE(older.paid.empty());
    ASSERT_EQ(results.paid.size(), 1u);
    EXPECT_EQ(results.paid[0].at("resultStatus"), "6000");
}

TEST_F(WalletPaymentTest, TheEnvironmentConfirmsWithoutAPanel) {
    // ONDREL_PAY_OUTCOME=pay confirms without a panel but still asks the platform, so deliver is
    // needed.
    testsupport::ScopedEnvironmentVariable paying("ONDREL_PAY_OUTCOME", "pay");
    script("_pay/wallet/pay", R"({"resultStatus":"9000","result":"r","memo":""})");
    wallet.payOrder(kOrder, "ondrel", results.payCallback());
    driver->settle();
    EXPECT_FALSE(panelShown());
    deliver();
    processReopenedURLs();
    ASSERT_EQ(results.paid.size(), 1u);
    EXPECT_EQ(results.paid[0].at("resultStatus"), "9000");
}

TEST(WalletPaySessionTest, ReadsTheValuesOfAnOrderText) {
    using pay::WalletPaySession;
    // orderValue returns the text between the quotes after key=.
    EXPECT_EQ(WalletPaySession::orderValue(kOrder, "total_fee"), "2500");
    EXPECT_EQ(WalletPaySession::orderValue(kOrder, "partner"), "2016000000000001");
    // The key has to match a whole name: "x_total_fee" does not count, so the later pair's value
    // is returned.
    EXPECT_EQ(WalletPaySession::orderValue(R"(x_total_fee="1"&total_fee="2")", "total_fee"), "2");
    EXPECT_EQ(WalletPaySession::orderValue(kOrder, "seller_id"), "");
    // A missing key, or a value without its closing quote, gives an empty string.
    EXPECT_EQ(WalletPaySession::orderValue(R"(total_fee="2)", "total_fee"), "");
}

}  // namespace
