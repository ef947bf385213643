/*
 * Drives the recharge screen end to end through its two payment applications, the chat application
 * and the wallet, with every network answer scripted on the harness transport. Each test opens the
 * screen and queues the order, platform, confirmation and balance answers in the order the screen
 * asks for them. It then taps through the amount, the payment sheet and the payment application's
 * confirm or fail buttons. The checks read back what was sent: request counts and parameters per
 * path, the requests handed to pay::ChatApi, the orders held by pay::WalletApi, toasts, alerts,
 * captured log lines and the shown balance. Tests that switch the transport to on-demand delivery
 * decide when each answer arrives, so two attempts can overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RechargeScreen.h"
#include "app/ChatPayResult.h"
#include "foundation/LogCapture.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Text.h"
#include "pay/WalletApi.h"
#include "wallet/CZXYViewController.h"

namespace {

using wallettest::kBalancePath;
using wallettest::kChatOrderPath;
using wallettest::kConfirmPath;
using wallettest::kWalletOrderPath;

// Confirmation answer with Code 1; its Message is the same text that expectConfirmed requires as
// returnMsg in the confirm request.
constexpr const char* kConfirmed = R"({"Code":1,"Message":"充值成功"})";

// The Base64 signature of the order text, from its escaped form.
std::string unescapedSignature(std::string text) {
    // Undoes the percent escapes of '+', '/' and '=' in turn, so "ab%2Bc%3D" becomes "ab+c="; each
    // search restarts from the start of the text.
    for (auto [escaped, plain] : {std::pair{"%2B", "+"}, {"%2F", "/"}, {"%3D", "="}}) {
        for (auto at = text.find(escaped); at != std::string::npos; at = text.find(escaped)) {
            // Every escape is three characters long, so each replacement shortens the text by two.
            text.replace(at, 3, plain);
        }
    }
    return text;
}

// The payments of the recharge screen, with the payment applications' stand-ins and the payment
// platform answered from the script.
class RechargePaymentTest : public wallettest::RechargeScreen {
  protected:
    // Queues what the screen asks for after a successful payment, the confirmation and then the
    // balance; the balance is spliced in unquoted, so "598.5" arrives as a JSON number.
    void answerConfirmation(const std::string& balance) {
        harness.answer(kConfirmPath, kConfirmed);
        harness.answer(kBalancePath, R"({"UserBalance":)" + balance + "}");
    }
    // Index 0 is the first confirm request sent; a missing request or key yields the placeholder
    // text of parameter, which fails each comparison.
    void expectConfirmed(std::size_t index, const std::string& orderId, const std::string& gift) {
        EXPECT_EQ(parameter(kConfirmPath, "O_ID", index), orderId);
        EXPECT_EQ(parameter(kConfirmPath, "returnMsg", index), "充值成功");
        EXPECT_EQ(parameter(kConfirmPath, "giftamount", index), gift);
    }
    // Meant for on-demand delivery: it releases the index-th order request and lets the main loop
    // run so the screen acts on the answer; an ASSERT failure here returns only from this helper,
    // with the test already marked failed.
    void deliverOrder(std::size_t index) {
        auto orders = harness.transport().requestsTo(kChatOrderPath);
        ASSERT_LT(index, orders.size());
        ASSERT_TRUE(harness.transport().deliver(orders[index].id));
        driver().settle();
    }
    // Both order paths are counted together, so a second order asked through either application
    // shows as more than one.
    std::size_t orderRequests() {
        return harness.requestCount(kChatOrderPath) + harness.requestCount(kWalletOrderPath);
    }
};

TEST_F(RechargePaymentTest, AChatPaymentIsConfirmedWithItsOrderAndTheServicesBalanceShown) {
    open();
    harness.answer(kChatOrderPath, chatOrder(9001));
    answerChatPlatform();
    answerConfirmation("598.5");
    ASSERT_TRUE(typeAmount("300"));
    ASSERT_TRUE(driver().pressReturn());
    // The order carries the matching rule's gift per multiple (10 for the 100 yuan rule), while
    // the confirmation below carries the whole gift: 300 holds three multiples of 100, so 3 × 10
    // gives 30.00.
    ASSERT_TRUE(pay("300元", "微信支付"));
    EXPECT_EQ(harness.lastParameters(kChatOrderPath),
              (http::Parameters{{"puid", "31"}, {"amount", "300"}, {"giftamount", "10"}}));

    // The fields come from the scripted chatOrder(9001): prepayid becomes prepay9001, and the
    // timestamp string 1700000000 arrives as a number.
    auto sent = pay::ChatApi::sentRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].partnerId, "1230000109");
    EXPECT_EQ(sent[0].prepayId, "prepay9001");
    EXPECT_EQ(sent[0].nonceStr, "n0nce");
    EXPECT_EQ(sent[0].timeStamp, 1700000000u);
    EXPECT_EQ(sent[0].package, "Sign=WXPay");
    EXPECT_EQ(sent[0].sign, "S1GN");
    // The screen observes chat outcomes only between handing a request over and handling its
    // result.
    EXPECT_TRUE(recharge->chatPayment().isObserving());

    // The balance changes only by the service's answer, never by the return itself.
    ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible("确认付款"); }));
    // The chat application's confirm button; answerChatPlatform has queued the platform order and
    // pay answers it uses.
    ASSERT_TRUE(driver().tapText("确认付款"));
    settlePayments();
    EXPECT_TRUE(driver().isTextVisible("您已成功支付啦!"));
    ASSERT_EQ(harness.requestCount(kConfirmPath), 1u);
    expectConfirmed(0, "9001", "30.00");
    EXPECT_EQ(harness.lastParameters(kBalancePath), (http::Parameters{{"puid", "31"}}));
    // 598.5 comes from the balance answer, replacing the opening 268.5, and the typed amount is
    // cleared after success.
    EXPECT_EQ(recharge->AllMoney->text(), "598.5");
    EXPECT_EQ(recharge->otherField->text(), "");
    EXPECT_FALSE(recharge->chatPayment().isObserving());
}

TEST_F(RechargePaymentTest, AFailedOrCancelledChatPaymentConfirmsNothing) {
    open();
    // Both buttons share one opened screen, so each round queues its own order and platform
    // answers, and SCOPED_TRACE names the button in any failure.
    for (const char* button : {"付款失败", "取消付款"}) {
        SCOPED_TRACE(button);
        harness.answer(kChatOrderPath, chatOrder(9001));
        answerChatPlatform();
        ASSERT_TRUE(pay("300元", "微信支付"));
        ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible(button); }));
        ASSERT_TRUE(driver().tapText(button));
        settlePayments();
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"抱歉，您支付失败啦!"});
        EXPECT_FALSE(recharge->chatPayment().isObserving());
    }
    EXPECT_EQ(harness.requestCount(kConfirmPath), 0u);
    // The default opening balance of 268.5, shown with two decimals and unchanged because no
    // balance was requested.
    EXPECT_EQ(recharge->AllMoney->text(), "268.50");
}

TEST_F(RechargePaymentTest, WithoutTheChatApplicationThePersonIsToldAndNothingIsAwaited) {
    open();
    pay::ChatApi::setInstalled(false);
    harness.answer(kChatOrderPath, chatOrder(9001));
    ASSERT_TRUE(pay("300元", "微信支付"));
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"抱歉，您没有安装微信，支付失败！"});
    EXPECT_FALSE(recharge->chatPayment().isObserving());
    pay::ChatApi::setInstalled(true);
}

TEST_F(RechargePaymentTest, AnOutcomeWhileTheAgreementIsOnTopIsHandledOnce) {
    open();
    harness.answer(kChatOrderPath, chatOrder(9001));
    answerChatPlatform();
    answerConfirmation("598.5");
    ASSERT_TRUE(pay("300元", "微信支付"));
    // The person reads the agreement while the chat application takes the payment.
    recharge->clickEnter();
    // The agreement screen is pushed over the recharge screen while the chat payment is pending;
    // the outcome must still reach the recharge screen underneath.
    driver().settle();
    ASSERT_TRUE(std::dynamic_pointer_cast<wallet::CZXYViewController>(stack->topViewController()));
    ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible("确认付款"); }));
    ASSERT_TRUE(driver().tapText("确认付款"));
    settlePayments();
    ASSERT_EQ(harness.requestCount(kConfirmPath), 1u);
    expectConfirmed(0, "9001", "30.00");
    EXPECT_EQ(recharge->AllMoney->text(), "598.5");

    // A stray outcome afterwards is nobody's: nothing is confirmed again.
    foundation::NotificationCenter::defaultCenter().post(
        app::ChatPayResult::kNotification, app::ChatPayResult{"success", "prepay9001"});
    // A success for the already handled prepay9001, posted straight to the notification center
    // after observing has stopped, must not send a second confirmation.
    driver().settle();
    EXPECT_EQ(harness.requestCount(kConfirmPath), 1u);
    // Going back from the agreement leaves the recharge screen itself on top.
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(stack->topViewController(), recharge);
}

TEST_F(RechargePaymentTest, EachChatAttemptIsConfirmedWithItsOwnOrderAndGift) {
    open();
    // On-demand delivery holds each answer until the test releases it, so the two orders and their
    // outcomes can interleave.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    // One Paid outcome per attempt.
    pay::ChatApi::queueOutcome(pay::PaymentOutcome::Paid);
    pay::ChatApi::queueOutcome(pay::PaymentOutcome::Paid);
    harness.answer(kChatOrderPath, chatOrder(9001));
    harness.answer(kChatOrderPath, chatOrder(9002));
    // Answers are used in queue order per path, so each attempt gets one platform pay answer, one
    // confirmation and one balance.
    for (int i = 0; i < 2; ++i) {
        harness.answer("_pay/chat/pay", R"({"ret":0})");
        answerConfirmation("1000");
    }

    // The second attempt's order arrives before the first attempt's outcome.
    ASSERT_TRUE(pay("300元", "微信支付"));
    deliverOrder(0);
    ASSERT_TRUE(pay("5000元", "微信支付"));
    deliverOrder(1);
    ASSERT_EQ(pay::ChatApi::sentRequests().size(), 2u);
    EXPECT_EQ(recharge->chatPayment().attemptsWaiting(), 2u);
    EXPECT_TRUE(recharge->chatPayment().isObserving());

    // Each delivered answer can start the next request (outcome, confirmation, balance), so
    // delivery repeats while anything is open, bounded at eight turns.
    for (int turn = 0; turn < 8 && harness.transport().openCount() > 0; ++turn) {
        harness.transport().deliverAll();
        settlePayments();
    }
    ASSERT_EQ(harness.requestCount(kConfirmPath), 2u);
    expectConfirmed(0, "9001", "30.00");
    // 5000 falls under the 1000 yuan rule: five multiples at 150 give 750.00, while the first
    // attempt's 300 gives 30.00.
    expectConfirmed(1, "9002", "750.00");
    EXPECT_FALSE(recharge->chatPayment().isObserving());
}

// The person leaves the chat application without an answer, then pays a second recharge: the
// outcome confirms the order of the request it answers, and an outcome that answers no waiting
// request confirms nothing.
TEST_F(RechargePaymentTest, AChatOutcomeConfirmsOnlyTheRequestItAnswers) {
    open();
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kChatOrderPath, chatOrder(9001));
    harness.answer(kChatOrderPath, chatOrder(9002));
    ASSERT_TRUE(pay("300元", "微信支付"));
    deliverOrder(0);
    ASSERT_TRUE(pay("5000元", "微信支付"));
    deliverOrder(1);
    ASSERT_EQ(recharge->chatPayment().attemptsWaiting(), 2u);

    // Hands a payment response to the app delegate as the SDK would, then releases each confirm
    // request recorded so far, so any confirmation resolves within this call; code -1 stands for a
    // failed payment.
    auto answer = [&](const std::string& prepayId, int code = 0) {
        pay::ChatApi::deliver({pay::ChatResponse::Kind::Payment, code, "", prepayId},
                              harness.delegate());
        driver().settle();
        for (const auto& request : harness.transport().requestsTo(kConfirmPath)) {
            harness.transport().deliver(request.id);
        }
        driver().settle();
    };
    // Only one confirmation and one balance are queued here, matching the one confirmation
    // expected next.
    answerConfirmation("1018.5");
    // The second request is answered first, so it confirms order 9002 and leaves the first attempt
    // waiting.
    answer("prepay9002");
    ASSERT_EQ(harness.requestCount(kConfirmPath), 1u);
    expectConfirmed(0, "9002", "750.00");
    EXPECT_EQ(recharge->chatPayment().attemptsWaiting(), 1u);

    // Stale outcomes: the answered request again, a request never made, one that names none.
    for (const char* prepayId : {"prepay9002", "prepay7777", ""}) {
        answer(prepayId);
        answer(prepayId, -1);
    }
    EXPECT_EQ(harness.requestCount(kConfirmPath), 1u);
    EXPECT_EQ(recharge->chatPayment().attemptsWaiting(), 1u);

    // The first request's own outcome still confirms the first order.
    answer("prepay9001");
    ASSERT_EQ(harness.requestCount(kConfirmPath), 2u);
    expectConfirmed(1, "9001", "30.00");
    EXPECT_FALSE(recharge->chatPayment().isObserving());
}

// The log says which order was paid and how, never the signed order text or its signature, in
// any form.
TEST_F(RechargePaymentTest, AWalletPaymentLogsTheOrderAndStatusButNeverTheSignedText) {
    open();
    harness.answer(kWalletOrderPath, walletOrder(9002));
    answerConfirmation("598.5");
    // Captures from here on, so the checks cover every line the wallet payment logs.
    foundation::LogCapture log;
    ASSERT_TRUE(pay("300元", "支付宝支付"));
    const auto& orders = pay::WalletApi::defaultService().payOrders();
    ASSERT_EQ(orders.size(), 1u);
    const std::string text = orders[0].orderString;
    // The signature is the quoted value after the seven-character marker &sign=", taken up to the
    // next quote.
    auto signAt = text.find(R"(&sign=")");
    ASSERT_NE(signAt, std::string::npos);
    std::string sign = text.substr(signAt + 7, text.find('"', signAt + 7) - signAt - 7);
    // The platform answers as the real one does: the whole signed text, marked successful.
    harness.answer(
        "_pay/wallet/pay",
        net::Json{{"resultStatus", "9000"}, {"result", text + R"(&success="true")"}, {"memo", ""}}
            .dump());
    ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible("确认付款"); }));
    ASSERT_TRUE(driver().tapText("确认付款"));
    settlePayments();
    ASSERT_EQ(harness.requestCount(kConfirmPath), 1u);

    // The expected line names order 9002 and the platform's result status 9000.
    EXPECT_TRUE(log.contains("充值订单 = 9002, 支付结果 = 9000"));
    // Every form the signature could take in a log: raw, percent-escaped, with escapes undone, its
    // first 16 characters, and the key name plain or escaped.
    const std::string forms[] = {sign,
                                 foundation::Text::percentEscape(sign),
                                 unescapedSignature(sign),
                                 sign.substr(0, 16),
                                 "sign=",
                                 "sign%3D"};
    // The failing line is printed with the failure so the leak can be seen.
    for (const auto& line : log.lines()) {
        for (const auto& form : forms) {
            EXPECT_EQ(line.find(form), std::string::npos) << line;
        }
    }
}

TEST_F(RechargePaymentTest, ATypedAmountIsPaidThroughTheWalletWithItsSignedOrder) {
    open();
    harness.answer(kWalletOrderPath, walletOrder(9002));
    harness.answer("_pay/wallet/pay", R"({"resultStatus":"9000","result":"paid","memo":""})");
    answerConfirmation("3068.5");
    ASSERT_TRUE(typeAmount("2500"));
    ASSERT_TRUE(driver().pressReturn());
    ASSERT_TRUE(driver().tapText("充值"));
    ASSERT_TRUE(driver().tapText("支付宝支付"));
    // The typed 2500 falls under the 1000 yuan rule, so the order carries that rule's 150.
    EXPECT_EQ(harness.lastParameters(kWalletOrderPath),
              (http::Parameters{{"puid", "31"}, {"amount", "2500"}, {"giftamount", "150"}}));

    const auto& orders = pay::WalletApi::defaultService().payOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].fromScheme, "ondrel");
    const std::string& text = orders[0].orderString;
    EXPECT_NE(text.find(R"(out_trade_no="9002")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(total_fee="2500")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(&sign=")"), std::string::npos) << text;
    // The signed text ends with the signature's closing quote followed by the RSA sign type.
    const std::string end = R"("&sign_type="RSA")";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);

    ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible("确认付款"); }));
    ASSERT_TRUE(driver().tapText("确认付款"));
    settlePayments();
    ASSERT_EQ(harness.requestCount(kConfirmPath), 1u);
    // 2500 holds two full multiples of 1000, so 2 × 150 gives 300.00.
    expectConfirmed(0, "9002", "300.00");
    EXPECT_EQ(recharge->AllMoney->text(), "3068.5");
}

TEST_F(RechargePaymentTest, AWalletPaymentNotMadeConfirmsNothingAndShowsNothing) {
    open();
    for (const char* button : {"付款失败", "取消付款"}) {
        SCOPED_TRACE(button);
        harness.answer(kWalletOrderPath, walletOrder(9002));
        ASSERT_TRUE(pay("300元", "支付宝支付"));
        ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible(button); }));
        ASSERT_TRUE(driver().tapText(button));
        settlePayments();
        // A wallet payment that is not made shows no toast, unlike the chat failure toast.
        EXPECT_TRUE(driver().toasts().empty());
    }
    EXPECT_EQ(harness.requestCount(kConfirmPath), 0u);
}

TEST_F(RechargePaymentTest, ADoubleTapAsksForOnePaymentOrder) {
    open();
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kChatOrderPath, chatOrder(9001));
    ASSERT_TRUE(pay("300元", "微信支付"));
    // While the order is asked for, neither "充值" nor a second choice asks again.
    recharge->rechargeClick();
    // A second tap on 充值 while the order is pending opens no sheet, and choosing either
    // application through the sheet handler asks for no further order.
    driver().settle();
    EXPECT_FALSE(recharge->paymentSheet());
    recharge->actionSheet_clickedButtonAtIndex(wallet::RechargeController::kWalletButton);
    recharge->actionSheet_clickedButtonAtIndex(wallet::RechargeController::kChatAppButton);
    driver().settle();
    EXPECT_EQ(orderRequests(), 1u);
}

TEST_F(RechargePaymentTest, ARefusedOrFailedOrderHandsNothingOver) {
    open();
    // Code 0 refuses the order, and its Message is shown as the toast.
    harness.answer(kChatOrderPath, R"({"Code":0,"Message":"单次充值金额不能超过50000元"})");
    ASSERT_TRUE(pay("300元", "微信支付"));
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"单次充值金额不能超过50000元"});

    // A timed-out wallet order shows a 提示 alert with the single button 知道了.
    harness.transport().enqueue(kWalletOrderPath,
                                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
    ASSERT_TRUE(pay("300元", "支付宝支付"));
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"知道了"});
    // Neither payment application received anything for the refused or failed orders.
    EXPECT_TRUE(pay::ChatApi::sentRequests().empty());
    EXPECT_TRUE(pay::WalletApi::defaultService().payOrders().empty());
}

TEST_F(RechargePaymentTest, ARefusedConfirmationOrAFailedRefreshKeepsWhatIsShown) {
    open();
    harness.answer(kWalletOrderPath, walletOrder(9002));
    harness.answer("_pay/wallet/pay", R"({"resultStatus":"9000","result":"paid","memo":""})");
    // A Code 0 confirmation shows its message, keeps the typed 300 and asks for no balance.
    harness.answer(kConfirmPath, R"({"Code":0,"Message":"订单未支付"})");
    ASSERT_TRUE(typeAmount("300"));
    ASSERT_TRUE(driver().tapText("充值") && driver().tapText("支付宝支付"));
    ASSERT_TRUE(driver().waitUntil([&] { return driver().isTextVisible("确认付款"); }));
    ASSERT_TRUE(driver().tapText("确认付款"));
    settlePayments();
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"订单未支付"});
    EXPECT_EQ(recharge->otherField->text(), "300");
    EXPECT_EQ(harness.requestCount(kBalancePath), 0u);

    harness.answer(kConfirmPath, kConfirmed);
    harness.transport().enqueue(
        kBalancePath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    // Confirms directly with the values of the 300 yuan order 9002; the balance refresh cannot
    // connect, so a 系统错误 alert shows and 268.50 stays.
    recharge->postPayMoney_Andorderid("paid", {"300", "10", "30.00", "9002"});
    driver().settle();
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "系统错误");
    EXPECT_EQ(recharge->AllMoney->text(), "268.50");
}

}  // namespace
