#include <gtest/gtest.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "foundation/Text.h"
#include "foundation/Url.h"
#include "http/CurlTransport.h"
#include "http/HttpClient.h"
#include "pay/ChatApi.h"
#include "pay/WalletApi.h"
#include "service/CarService.h"
#include "service/DemoData.h"
#include "service/LoopbackListener.h"
#include "support/ScopedEnvironmentVariable.h"
#include "testing/AppDriver.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "wallet/MerchantConfig.h"
#include "wallet/PaymentText.h"
#include "wallet/RSADataSigner.h"
#include "wallet/RechargeOrder.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kChatAppId = "wxe1f07b9d3a6c5847";

// An application that routes its return URLs as the real one does: "safepay" to the wallet SDK,
// and records the chat application's.
class ReturningApp : public ui::ApplicationDelegate {
  public:
    bool didFinishLaunching() override {
        ui::Window::create(ui::Application::shared().mainScreenBounds())->makeKeyAndVisible();
        return true;
    }
    bool openURL(const std::string& url, const std::string& /*source*/) override {
        auto parsed = foundation::Url::parse(url);
        if (parsed && parsed->host() == "safepay") {
            pay::WalletApi::defaultService().processOrderWithPaymentResult(url, nullptr);
        } else {
            chatReturns.push_back(url);
        }
        return true;
    }
    std::vector<std::string> chatReturns;
};

// The payment stand-ins settle payments with the stand-in service's payment platform, which
// checks the chat sign and the wallet order's RSA signature made with the compiled-in demo key,
// and credits the personal balance once.
class PaymentSettlementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        service::CarService::Config config;
        // Port 0 lets the service pick free ports, which are read back through apiPort().
        config.apiPort = 0;
        config.webPort = 0;
        service_ = std::make_unique<service::CarService>(
            service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
        service_->start();
        api_ = std::make_unique<httplib::Client>(service::LoopbackListener::kHost,
                                                 service_->apiPort());
        serviceUrl_ = std::make_unique<testsupport::ScopedEnvironmentVariable>(
            "ONDREL_SERVICE_URL", "http://127.0.0.1:" + std::to_string(service_->apiPort()) + "/");
        pay::ChatApi::resetForTesting();
        pay::WalletApi::resetForTesting();
        http::HttpClient::setDefaultTransport(std::make_shared<http::CurlTransport>());
        driver_.useRealClock();
        ASSERT_TRUE(driver_.launch(app_));
        pay::ChatApi::registerApp(kChatAppId, "demo 2.0");
    }
    void TearDown() override {
        pay::ChatApi::resetForTesting();
        pay::WalletApi::resetForTesting();
        http::HttpClient::setDefaultTransport(nullptr);
    }

    Json post(const std::string& path, const httplib::Params& params) {
        auto answer = api_->Post("/" + path, params);
        // A failed request yields an empty Json, and parse errors are not thrown.
        return answer ? Json::parse(answer->body, nullptr, false) : Json();
    }
    std::string balance() {
        auto answer =
            api_->Get("/PersonalOrder/GetOrderStatisticById", {{"puid", "1"}}, httplib::Headers());
        // dump() turns the number into text such as 598.5, which the checks below compare as a
        // string.
        return answer ? Json::parse(answer->body, nullptr, false)["UserBalance"].dump() : "";
    }

    std::unique_ptr<service::CarService> service_;
    std::unique_ptr<httplib::Client> api_;
    std::unique_ptr<testsupport::ScopedEnvironmentVariable> serviceUrl_;
    // Both variables are held unset for the length of the test.
    testsupport::ScopedEnvironmentVariable outcome_{"ONDREL_PAY_OUTCOME", std::nullopt};
    testsupport::ScopedEnvironmentVariable payUrl_{"ONDREL_PAY_URL", std::nullopt};
    uitest::AppDriver driver_;
    std::shared_ptr<ReturningApp> app_ = std::make_shared<ReturningApp>();
};

TEST_F(PaymentSettlementTest, AChatPaymentConfirmedInThePanelIsCreditedOnce) {
    std::string before = balance();
    Json order = post("PersonalUser/GetUnifiedOrderResult",
                      {{"puid", "1"}, {"amount", "300"}, {"giftamount", "10"}});
    ASSERT_EQ(order["Code"], 1) << order.dump();
    pay::PayReq request{order["partnerid"].get<std::string>(),
                        order["prepayid"].get<std::string>(),
                        "Sign=WXPay",
                        order["noncestr"].get<std::string>(),
                        static_cast<std::uint32_t>(
                            foundation::Text::integerValue(order["timestamp"].get<std::string>())),
                        order["sign"].get<std::string>()};
    ASSERT_TRUE(pay::ChatApi::sendReq(request));
    // The dot is escaped because the panel text is matched as a pattern.
    ASSERT_TRUE(driver_.waitUntil([&] { return driver_.isTextVisible("¥300\\.00"); }));
    ASSERT_TRUE(driver_.tapText("确认付款"));
    ASSERT_TRUE(driver_.waitUntil([&] { return !app_->chatReturns.empty(); }));
    // The return names the request it answers, so that the application confirms that one only.
    EXPECT_EQ(
        app_->chatReturns,
        std::vector<std::string>{std::string(kChatAppId) +
                                 "://pay/?returnKey=&ret=0&errStr=&prepayid=" + request.prepayId});
    EXPECT_NE(balance(), before);
    EXPECT_EQ(balance(), "598.5");  // 268.5 + 300 + the gift of 30

    // The same request again is refused by the platform: the order is paid already.
    pay::ChatApi::queueOutcome(pay::PaymentOutcome::Paid);
    ASSERT_TRUE(pay::ChatApi::sendReq(request));
    ASSERT_TRUE(driver_.waitUntil([&] { return app_->chatReturns.size() == 2; }));
    // An rfind from position 0 that returns 0 means the second return starts with ret=-1.
    EXPECT_EQ(app_->chatReturns[1].rfind(std::string(kChatAppId) + "://pay/?returnKey=&ret=-1", 0),
              0u);
    EXPECT_EQ(balance(), "598.5");
}

TEST_F(PaymentSettlementTest, AWalletOrderSignedWithTheDemoKeyIsVerifiedAndCredited) {
    // Here too the posted giftamount (150) differs from the gift credited (300).
    Json order = post("PersonalUser/GetPaymentOrderNo",
                      {{"puid", "1"}, {"amount", "2500"}, {"giftamount", "150"}});
    ASSERT_EQ(order["Code"], 1) << order.dump();
    std::string tradeNO = order["O_ID"].dump();
    // The order is signed here with the same signer and order builder that
    // WalletPayment::paymentText uses.
    auto signer = wallet::makeRsaDataSigner(std::string(wallet::MerchantConfig::privateKey()));
    auto text =
        wallet::PaymentText::signedOrder(wallet::makeRechargeOrder(tradeNO, "2500"), *signer);
    ASSERT_TRUE(text);

    std::vector<pay::WalletApi::Result> results;
    auto record = [&results](const pay::WalletApi::Result& result) { results.push_back(result); };
    // A forged amount under the same signature is refused.
    std::string forged = *text;
    // The replaced span is 16 characters, the length of total_fee="2500", so the signature is left
    // untouched.
    forged.replace(forged.find("total_fee=\"2500\""), 16, "total_fee=\"9500\"");
    // The outcome is queued as paid so that a refusal can only come from the signature check.
    pay::WalletApi::defaultService().queueOutcome(pay::PaymentOutcome::Paid);
    pay::WalletApi::defaultService().payOrder(forged, "ondrel", record);
    ASSERT_TRUE(driver_.waitUntil([&] { return results.size() == 1; }));
    // Any status other than 9000 is what WalletPayment treats as no payment.
    EXPECT_EQ(results[0].at("resultStatus"), "4000");

    pay::WalletApi::defaultService().payOrder(*text, "ondrel", record);
    ASSERT_TRUE(driver_.waitUntil([&] { return driver_.isTextVisible("¥2500"); }));
    ASSERT_TRUE(driver_.tapText("确认付款"));
    ASSERT_TRUE(driver_.waitUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[1].at("resultStatus"), "9000");
    // The result echoes the full signed text, which is why WalletPayment logs only its status.
    EXPECT_EQ(results[1].at("result"), *text + "&success=\"true\"");
    EXPECT_EQ(balance(), "3068.5");  // 268.5 + 2500 + the gift of 300
}

}  // namespace
