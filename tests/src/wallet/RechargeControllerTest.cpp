#include "wallet/RechargeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RechargeScreen.h"
#include "app/HomeNavigation.h"
#include "common/Theme.h"
#include "requests/ServiceCall.h"
#include "ui/Animator.h"
#include "ui/SideMenuController.h"
#include "wallet/BilingRulesViewController.h"
#include "wallet/CZXYViewController.h"

namespace {

using wallettest::kChatOrderPath;
using wallettest::kWalletOrderPath;

class RechargeControllerTest : public wallettest::RechargeScreen {
  protected:
    std::string giftLine() { return recharge->devoteMoney->text(); }
    bool presetChosen(std::size_t index) {
        return recharge->presets().chosen() == index &&
               recharge->presets().button(index)->currentTitleColor() == common::Theme::green();
    }
};

TEST_F(RechargeControllerTest, TheBalanceShowsWithTwoDecimalsOfTheOpenersText) {
    struct Case {
        const char* balance;
        const char* shown;
    };
    for (const auto& c :
         {Case{"12.5", "12.50"}, Case{"", "0.00"}, Case{"268.5", "268.50"},
          Case{"1234567.89", "1234567.89"}, Case{"abc", "0.00"}, Case{"1e999", "0.00"}}) {
        SCOPED_TRACE(c.balance);
        open(c.balance);
        EXPECT_EQ(recharge->navigationItem()->title(), "账户余额");
        EXPECT_EQ(recharge->AllMoney->text(), c.shown);
        EXPECT_TRUE(driver().isTextVisible("账户余额（元）"));
        EXPECT_EQ(giftLine(), "充值赠送:0(元)");
    }
}

TEST_F(RechargeControllerTest, APresetIsTheAmountWithItsGiftAndOnlyItIsChosen) {
    open();
    ASSERT_TRUE(driver().tapText("300元"));
    EXPECT_EQ(recharge->chargeMoney, "300");
    EXPECT_EQ(giftLine(), "充值赠送:30.00(元)");
    EXPECT_EQ(recharge->realMoney, "10");
    EXPECT_TRUE(presetChosen(1));

    ASSERT_TRUE(driver().tapText("5000元"));
    EXPECT_EQ(recharge->chargeMoney, "5000");
    EXPECT_EQ(giftLine(), "充值赠送:750.00(元)");
    EXPECT_EQ(recharge->realMoney, "150");
    EXPECT_TRUE(presetChosen(5));
    EXPECT_FALSE(presetChosen(1));
    // Every preset tap runs the single-device guard with the login record.
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 2u);
    EXPECT_EQ(harness.lastParameters("Customer/WhetherQuit"), (http::Parameters{{"lrid", "77"}}));
}

TEST_F(RechargeControllerTest, ATypedAmountShowsItsGiftAsTypedAndBecomesTheAmountAtReturn) {
    open();
    ASSERT_TRUE(driver().tapText("100元"));
    ASSERT_TRUE(typeAmount("2500"));
    EXPECT_FALSE(recharge->presets().chosen());
    EXPECT_EQ(giftLine(), "充值赠送:300.00(元)");
    EXPECT_FALSE(recharge->chargeMoney);  // the typed text becomes the amount at the end
    ASSERT_TRUE(driver().pressReturn());
    EXPECT_EQ(recharge->chargeMoney, "2500");
    EXPECT_EQ(recharge->devote, "300.00");
    EXPECT_EQ(recharge->realMoney, "150");
}

// The gift line describes the amount "充值" would charge, or nothing: a refused amount gets no
// gift, while typed or once typing has ended.
TEST_F(RechargeControllerTest, ATypedAmountThatIsRefusedPromisesNoGift) {
    open();
    struct Case {
        const char* typed;
        const char* gift;
    };
    for (const auto& c :
         {Case{"99999999999", "0"}, Case{"1000.", "0"}, Case{".", "0"}, Case{"999.99", "60.00"},
          Case{"250.5", "20.00"}, Case{"1000", "150.00"}}) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(typeAmount(c.typed));
        EXPECT_EQ(giftLine(), std::string("充值赠送:") + c.gift + "(元)");
        ASSERT_TRUE(driver().pressReturn());
        EXPECT_EQ(giftLine(), std::string("充值赠送:") + c.gift + "(元)");
        if (std::string(c.gift) == "0") {
            EXPECT_EQ(recharge->realMoney, "0");
        }
    }
}

// The field takes money only, key by key as payment screens do: digits, one decimal point and two
// decimals; a key that would make anything else is refused and the text stays as it was.
TEST_F(RechargeControllerTest, TheAmountFieldRefusesKeysThatMakeNoMoney) {
    open();
    struct Case {
        const char* keys;  // "\b" deletes the last character
        const char* shown;
    };
    for (const auto& c :
         {Case{"25.559.1", "25.55"}, Case{"12.345", "12.34"}, Case{"1..2", "1.2"},
          Case{"1.2.\b3", "1.3"}, Case{"12.34\b5", "12.35"}, Case{"abc", ""}, Case{"-300", "300"},
          Case{"1e3", "13"}, Case{"3,00", "300"}, Case{"１00", "00"}, Case{".", "."},
          Case{"0.00", "0.00"}, Case{"1\"&x=\"2", "12"}}) {
        SCOPED_TRACE(c.keys);
        ASSERT_TRUE(typeAmount(""));
        for (std::string_view keys = c.keys; !keys.empty();) {
            auto erase = keys.find('\b');
            ASSERT_TRUE(driver().typeText(std::string(keys.substr(0, erase))));
            if (erase == std::string_view::npos) {
                break;
            }
            ASSERT_TRUE(driver().eraseText(1));
            keys.remove_prefix(erase + 1);
        }
        EXPECT_EQ(recharge->otherField->text(), c.shown);
    }
}

// A text pasted or committed at once passes the same gate: whole, or not at all.
TEST_F(RechargeControllerTest, APastedAmountGetsInWholeOrNotAtAll) {
    open();
    ASSERT_TRUE(typeAmount("25"));
    recharge->otherField->insertText(".559.1");
    EXPECT_EQ(recharge->otherField->text(), "25");
    recharge->otherField->insertText(".55");
    EXPECT_EQ(recharge->otherField->text(), "25.55");
    EXPECT_EQ(giftLine(), "充值赠送:0(元)");
}

// One amount at a time: a preset clears the typed text, typing clears the preset, and what
// shows as chosen is what the gift line describes and what is charged.
TEST_F(RechargeControllerTest, APresetTappedAfterTypingReplacesTheTypedAmount) {
    open();
    ASSERT_TRUE(typeAmount("150"));
    ASSERT_TRUE(driver().pressReturn());
    ASSERT_TRUE(driver().tapText("500元"));
    EXPECT_EQ(recharge->otherField->text(), "");
    EXPECT_FALSE(driver().isTextVisible("150"));
    EXPECT_TRUE(presetChosen(2));
    EXPECT_EQ(giftLine(), "充值赠送:60.00(元)");
    harness.answer(kChatOrderPath, R"({"Code":0,"Message":"stop"})");
    ASSERT_TRUE(driver().tapText("充值"));
    ASSERT_TRUE(driver().tapText("微信支付"));
    EXPECT_EQ(parameter(kChatOrderPath, "amount"), "500");
    EXPECT_EQ(parameter(kChatOrderPath, "giftamount"), "60");

    // Typing takes the preset's place.
    ASSERT_TRUE(typeAmount("120"));
    EXPECT_FALSE(recharge->presets().chosen());
    EXPECT_FALSE(presetChosen(2));
    EXPECT_EQ(giftLine(), "充值赠送:10.00(元)");
}

// The amount is typed on a pad of digits and a decimal point, which is how money is typed.
TEST_F(RechargeControllerTest, TheAmountIsTypedOnADecimalPad) {
    open();
    ASSERT_TRUE(driver().tap(uitest::Selector::byText("请输入充值金额")));
    EXPECT_EQ(recharge->otherField->keyboardType(), ui::KeyboardType::DecimalPad);
    EXPECT_FALSE(driver().isVisible(uitest::Selector::byId("key-\\+")));
    for (const char* key : {"key-2", "key-5", "key-0", "key-\\.", "key-5"}) {
        ASSERT_TRUE(driver().tap(uitest::Selector::byId(key))) << key;
    }
    EXPECT_EQ(recharge->otherField->text(), "250.5");
    ASSERT_TRUE(driver().pressReturn());
    EXPECT_EQ(recharge->chargeMoney, "250.5");
    EXPECT_EQ(giftLine(), "充值赠送:20.00(元)");
}

// While the amount is typed the screen sits 50 points higher, moved there and back over half a
// second.
TEST_F(RechargeControllerTest, TheScreenMovesUpWhileTheAmountIsTypedWithAnAnimation) {
    open();
    double resting = recharge->view()->frame().y();
    ASSERT_TRUE(driver().tap(uitest::Selector::byText("请输入充值金额")));
    EXPECT_EQ(recharge->view()->frame().y(), resting - 50);
    ASSERT_TRUE(ui::Animator::hasRunningAnimations());
    double shown = ui::Animator::presentedOrigin(*recharge->view()).y;
    EXPECT_GT(shown, resting - 50);
    EXPECT_LE(shown, resting);
    driver().advance(0.25);
    shown = ui::Animator::presentedOrigin(*recharge->view()).y;
    EXPECT_GT(shown, resting - 50);
    EXPECT_LT(shown, resting);
    driver().advance(0.3);
    EXPECT_FALSE(ui::Animator::hasRunningAnimations());
    EXPECT_EQ(ui::Animator::presentedOrigin(*recharge->view()).y, resting - 50);

    ASSERT_TRUE(driver().pressReturn());
    EXPECT_EQ(recharge->view()->frame().y(), resting);
    EXPECT_TRUE(ui::Animator::hasRunningAnimations());
    driver().advance(0.5);
    EXPECT_EQ(ui::Animator::presentedOrigin(*recharge->view()).y, resting);
}

TEST_F(RechargeControllerTest, APresetTappedWhileTypingWinsWithItsOwnGift) {
    open();
    ASSERT_TRUE(typeAmount("2500"));
    // While the amount is typed the screen sits higher, its first row of presets under the bar.
    ASSERT_TRUE(driver().tapText("1000元"));
    EXPECT_EQ(recharge->otherField->text(), "");
    EXPECT_EQ(recharge->chargeMoney, "1000");
    EXPECT_EQ(recharge->devote, "150.00");
    EXPECT_EQ(recharge->realMoney, "150");
    // "充值" ends no editing now, so the preset stays the amount.
    harness.answer(kChatOrderPath, R"({"Code":0,"Message":"stop"})");
    ASSERT_TRUE(driver().tapText("充值"));
    ASSERT_TRUE(driver().tapText("微信支付"));
    EXPECT_EQ(parameter(kChatOrderPath, "amount"), "1000");
    EXPECT_EQ(parameter(kChatOrderPath, "giftamount"), "150");

    // Beginning to type, then leaving the field empty, leaves no amount and promises no gift:
    // the preset's gift would describe an amount no longer chosen.
    ASSERT_TRUE(driver().tapText("5000元"));
    ASSERT_TRUE(driver().tap(uitest::Selector::byText("请输入充值金额")));
    EXPECT_FALSE(recharge->presets().chosen());
    ASSERT_TRUE(driver().pressReturn());
    EXPECT_EQ(recharge->chargeMoney, "");
    EXPECT_EQ(giftLine(), "充值赠送:0(元)");
}

// No amount at all asks for one; a typed text that is no amount to pay says so.
TEST_F(RechargeControllerTest, AnAmountThatIsNotMoneyShowsNoSheet) {
    struct Case {
        const char* name;
        const char* typed;  // nullptr: nothing chosen
        const char* toast;
    };
    for (const auto& c : {Case{"nothing chosen", nullptr, "请选择充值金额"},
                          Case{"an empty field", "", "请选择充值金额"},
                          Case{"a lone point", ".", "请输入正确的充值金额"},
                          Case{"zero", "0", "请输入正确的充值金额"},
                          Case{"zero in cents", "0.00", "请输入正确的充值金额"},
                          Case{"a point without cents", "12.", "请输入正确的充值金额"},
                          Case{"seven digits", "1000000", "请输入正确的充值金额"}}) {
        SCOPED_TRACE(c.name);
        open();
        if (c.typed) {
            ASSERT_TRUE(typeAmount(c.typed));
            ASSERT_TRUE(driver().pressReturn());
        }
        ASSERT_TRUE(driver().tapText("充值"));
        EXPECT_FALSE(sheetShown());
        EXPECT_FALSE(recharge->paymentSheet());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
    }
    EXPECT_EQ(harness.requestCount(kChatOrderPath) + harness.requestCount(kWalletOrderPath), 0u);
}

TEST_F(RechargeControllerTest, TheSheetOffersBothPaymentsAndCancelLeavesTheScreenAsItWas) {
    open();
    ASSERT_TRUE(typeAmount("12.5"));
    ASSERT_TRUE(driver().tapText("充值"));
    ASSERT_TRUE(sheetShown());
    EXPECT_TRUE(driver().isTextVisible("微信支付"));
    ASSERT_TRUE(driver().tapText("取消"));
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(recharge->chargeMoney, "12.5");
    EXPECT_EQ(harness.requestCount(kChatOrderPath) + harness.requestCount(kWalletOrderPath), 0u);
}

TEST_F(RechargeControllerTest, WithoutGiftRulesEveryGiftIsZero) {
    int failureAlerts = 0;
    struct Case {
        const char* name;
        http::ScriptedAnswer answer;
    };
    for (const auto& c :
         {Case{"empty", http::ScriptedAnswer::json("[]")},
          Case{"not a list", http::ScriptedAnswer::json(R"({"Code":0})")},
          Case{"failed", http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut))}}) {
        SCOPED_TRACE(c.name);
        harness.transport().enqueue(wallet::RechargeController::kGiftRulesPath, c.answer);
        recharge = wallet::RechargeController::create();
        harness.driver().window().setRootViewController(ui::NavigationController::create(recharge));
        driver().settle();
        for (const auto& alert : driver().alerts()) {
            EXPECT_EQ(alert.title, "提示");
            EXPECT_EQ(alert.message, "请求超时。");
            EXPECT_EQ(alert.buttons, std::vector<std::string>{"知道了"});
            failureAlerts += 1;
            ASSERT_TRUE(driver().pressAlertButton("知道了"));
        }
        ASSERT_TRUE(driver().tapText("5000元"));
        EXPECT_EQ(giftLine(), "充值赠送:0(元)");
        EXPECT_EQ(recharge->realMoney, "0");
    }
    EXPECT_EQ(failureAlerts, 1);
}

// The home's request, sent just before the person went on to the recharge screen, is answered
// while the gift rules are still on their way: the indicator stays up until they arrive.
TEST_F(RechargeControllerTest, AHomeAnswerWhileTheRulesAreAwaitedLeavesTheIndicatorUp) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    auto home = ui::ViewController::create();
    harness.answer("PersonalOrder/GetEnabledOrderTypeList", "[]");
    requests::ServiceCall::get("PersonalOrder/GetEnabledOrderTypeList")
        .busy(requests::ServiceCall::Busy::Window)
        .send(*home, [](ui::ViewController&, const requests::ServiceCall::Answer&) {});
    open();
    auto idOf = [this](const char* path) {
        auto sent = harness.transport().requestsTo(path);
        return sent.empty() ? http::RequestId{} : sent.front().id;
    };

    ASSERT_TRUE(harness.transport().deliver(idOf("PersonalOrder/GetEnabledOrderTypeList")));
    driver().settle();
    EXPECT_TRUE(driver().isBusyIndicatorShown());
    EXPECT_FALSE(driver().tapText("3000元"));
    EXPECT_FALSE(recharge->chargeMoney);

    ASSERT_TRUE(harness.transport().deliver(idOf(wallet::RechargeController::kGiftRulesPath)));
    driver().settle();
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    ASSERT_TRUE(typeAmount("2500"));
    ASSERT_TRUE(driver().pressReturn());
    EXPECT_EQ(giftLine(), "充值赠送:300.00(元)");
}

TEST_F(RechargeControllerTest, AnAmountChosenBeforeTheRulesArriveGetsItsGiftWhenTheyCome) {
    struct Case {
        const char* name;
        std::function<void(wallet::RechargeController&)> choose;
        const char* gift;
        const char* perMultiple;
    };
    auto typed = [](bool ended) {
        return [ended](wallet::RechargeController& screen) {
            screen.textFieldDidBeginEditing(*screen.otherField);
            screen.otherField->setText("2500");
            if (ended) {
                screen.textFieldDidEndEditing(*screen.otherField);
            }
        };
    };
    const Case cases[] = {
        {"preset",
         [](wallet::RechargeController& screen) {
             screen.postMoneyClick(*screen.presets().button(4));
         },
         "充值赠送:450.00(元)", "150"},
        {"typed", typed(true), "充值赠送:300.00(元)", "150"},
        {"still typing", typed(false), "充值赠送:300.00(元)", "150"},
        {"none", [](wallet::RechargeController&) {}, "充值赠送:0(元)", "0"},
    };
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.choose(*recharge);
        EXPECT_EQ(giftLine(), "充值赠送:0(元)");
        harness.transport().deliverAll();
        driver().settle();
        EXPECT_EQ(giftLine(), c.gift);
        EXPECT_EQ(recharge->realMoney, c.perMultiple);
    }
}

TEST_F(RechargeControllerTest, TheLinksOpenTheGiftRulesAndTheAgreementAndComeBack) {
    open();
    ASSERT_TRUE(driver().tapText("300元"));
    harness.answer(wallet::BilingRulesViewController::kPath, wallettest::kRules);
    ASSERT_TRUE(driver().tapText("<<充值赠送规则>>"));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<wallet::BilingRulesViewController>(stack->topViewController()));
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(stack->topViewController(), recharge);

    ASSERT_TRUE(driver().tapText("“《充值协议》”"));
    auto agreement =
        std::dynamic_pointer_cast<wallet::CZXYViewController>(stack->topViewController());
    ASSERT_TRUE(agreement);
    EXPECT_FALSE(agreement->pushType);
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(stack->topViewController(), recharge);
    EXPECT_EQ(recharge->chargeMoney, "300");
    EXPECT_EQ(giftLine(), "充值赠送:30.00(元)");
}

TEST_F(RechargeControllerTest, OpenedFromTheMenuBackReturnsToTheHomeStack) {
    auto home = ui::NavigationController::create(ui::ViewController::create());
    harness.delegate()->loginview->nav = home;
    auto menu = ui::ViewController::create();
    auto container = ui::SideMenuController::create(home, menu);
    driver().window().setRootViewController(container);
    harness.answer(wallet::RechargeController::kGiftRulesPath, "[]");
    recharge = wallet::RechargeController::create();
    recharge->pushType = true;
    app::HomeNavigation::openFromMenu(*menu, recharge);
    driver().settle();
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(container->contentViewController(), home);
    EXPECT_FALSE(container->isMenuVisible());
}

}  // namespace
