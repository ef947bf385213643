#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "http/ScriptedAnswer.h"
#include "models/UserModel.h"
#include "pay/ChatApi.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "wallet/RechargeController.h"

namespace wallettest {

// The service's demo gift rules: from 100 yuan 10 a multiple, from 500 60, from 1000 150.
inline constexpr const char* kRules =
    R"([{"PRS_ID":1,"PRS_GIFTAMOUNT":100,"PRS_WHETHERTOGIVEAWAY":"10"},
        {"PRS_ID":2,"PRS_GIFTAMOUNT":500,"PRS_WHETHERTOGIVEAWAY":"60"},
        {"PRS_ID":3,"PRS_GIFTAMOUNT":1000,"PRS_WHETHERTOGIVEAWAY":"150"}])";

inline constexpr const char* kChatOrderPath = wallet::ChatAppPayment::kOrderPath;
inline constexpr const char* kWalletOrderPath = wallet::WalletPayment::kOrderPath;
inline constexpr const char* kConfirmPath = wallet::RechargeController::kConfirmPath;
inline constexpr const char* kBalancePath = wallet::RechargeController::kBalancePath;

// The recharge screen of personal user 31 at the root of its own stack, its gift rules answered,
// and the chat application registered as at launch.
class RechargeScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "31";
        person->lrId = "77";
        harness.delegate()->userPersonModel = person;
    }

    void open(const std::string& balance = "268.5", const std::string& rules = kRules) {
        harness.answer(wallet::RechargeController::kGiftRulesPath, rules);
        recharge = wallet::RechargeController::create();
        recharge->UserBalance = balance;
        stack = ui::NavigationController::create(recharge);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }

    uitest::AppDriver& driver() { return harness.driver(); }

    bool typeAmount(const std::string& text) {
        return driver().tap(uitest::Selector::byText("请输入充值金额")) && driver().eraseText() &&
               (text.empty() || driver().typeText(text));
    }
    // Chooses the amount, taps "充值" and picks the payment application in the sheet.
    bool pay(const std::string& preset, const std::string& method) {
        return driver().tapText(preset) && driver().tapText("充值") && driver().tapText(method);
    }
    // Lets the payment applications come back: the chat SDK hands its response over on a later
    // turn of the main run loop.
    void settlePayments() { driver().settle(); }
    static std::string chatOrder(int id) {
        return R"({"Code":1,"Message":"下单成功","O_ID":)" + std::to_string(id) +
               R"(,"appid":"wxe1f07b9d3a6c5847","partnerid":"1230000109","prepayid":"prepay)" +
               std::to_string(id) +
               R"(","noncestr":"n0nce","package":"Sign=WXPay","timestamp":"1700000000","sign":"S1GN"})";
    }
    static std::string walletOrder(int id) {
        return R"({"Code":1,"Message":"获取订单号成功","O_ID":)" + std::to_string(id) + "}";
    }
    // What a chat payment the person confirms needs of the payment platform.
    void answerChatPlatform(const std::string& ret = R"({"ret":0})") {
        harness.answer("_pay/chat/order", R"({"amount":"300.00"})");
        harness.answer("_pay/chat/pay", ret);
    }
    std::string parameter(const std::string& path, const std::string& key, std::size_t index = 0) {
        auto requests = harness.transport().requestsTo(path);
        if (index >= requests.size()) {
            return "<no request>";
        }
        for (const auto& [name, value] : requests[index].parameters) {
            if (name == key) {
                return value;
            }
        }
        return "<no key>";
    }
    bool sheetShown() { return driver().isTextVisible("支付宝支付"); }

    testsupport::AppHarness harness;
    std::shared_ptr<wallet::RechargeController> recharge;
    std::shared_ptr<ui::NavigationController> stack;
};

}  // namespace wallettest
