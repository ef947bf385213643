/*
 * Tests AccountManagetnController when opened through HomeNavigation::openFromMenu in a side-menu
 * container whose content is a navigation stack. The balance string is shown as handed over. 充值
 * pushes a RechargeController that starts from that balance. After a paid recharge with scripted
 * service answers, the account screen shows the new balance. CardClick pushes a
 * CreaditCardController, and back returns to the home stack, with the next opening making a new
 * screen.
 */
#include "wallet/AccountManagetnController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HomeNavigation.h"
#include "models/UserModel.h"
#include "pay/ChatApi.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "wallet/CreaditCardController.h"
#include "wallet/RechargeController.h"

namespace {

using wallet::AccountManagetnController;

// The account screen opened from the side menu, with a home stack to return to.
class AccountManagetnControllerTest : public ::testing::Test {
  protected:
    // launch() runs before the delegate is used. The home stack is also set as the delegate's
    // loginview->nav. The container becomes the root, so the menu and home stack are on screen
    // before each test.
    void SetUp() override {
        harness.launch();
        home = ui::NavigationController::create(ui::ViewController::create());
        harness.delegate()->loginview->nav = home;
        menu = ui::ViewController::create();
        container = ui::SideMenuController::create(home, menu);
        harness.driver().window().setRootViewController(container);
        harness.driver().settle();
    }

    // Each call makes a new controller and sets userbalance before opening, so the screen shows it
    // from the start.
    void open(const std::string& balance) {
        account = AccountManagetnController::create();
        account->userbalance = balance;
        app::HomeNavigation::openFromMenu(*menu, account);
        harness.driver().settle();
    }

    // dynamic_cast to a reference throws std::bad_cast if the container's content is not a
    // navigation controller.
    ui::NavigationController& stack() {
        return dynamic_cast<ui::NavigationController&>(*container->contentViewController());
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::NavigationController> home;
    std::shared_ptr<ui::ViewController> menu;
    std::shared_ptr<ui::SideMenuController> container;
    std::shared_ptr<AccountManagetnController> account;
};

// Decimals and an empty string appear unchanged in the label, with no number formatting applied.
TEST_F(AccountManagetnControllerTest, TheBalanceIsShownExactlyAsHandedOver) {
    for (const char* balance : {"12.5", "0", "1234567.891", ""}) {
        SCOPED_TRACE(balance);
        open(balance);
        EXPECT_EQ(account->navigationItem()->title(), "账户管理");
        EXPECT_TRUE(harness.driver().isTextVisible("账户余额"));
        EXPECT_EQ(account->userbalaceLabel->text(), balance);
    }
}

TEST_F(AccountManagetnControllerTest, RechargeIsPushedOnTheAccountsStackAndComesBackToIt) {
    for (const char* balance : {"12.5", ""}) {
        SCOPED_TRACE(balance);
        open(balance);
        harness.answer("PersonalUser/GetPresetruleSetting", "[]");
        ASSERT_TRUE(harness.driver().tapText("充值"));
        auto recharge =
            std::dynamic_pointer_cast<wallet::RechargeController>(stack().topViewController());
        ASSERT_TRUE(recharge);
        // pushType is false when the recharge screen is opened from the account screen.
        EXPECT_FALSE(recharge->pushType);
        EXPECT_EQ(recharge->UserBalance, balance);

        ASSERT_TRUE(harness.driver().back());
        EXPECT_EQ(stack().topViewController(), account);
        EXPECT_EQ(account->userbalaceLabel->text(), balance);
    }
}

// A recharge made from the account screen changes the balance the person sees there: back from
// the recharge screen, the account screen shows the balance that screen ended with.
TEST_F(AccountManagetnControllerTest, BackFromAPaidRechargeTheNewBalanceShows) {
    auto person = std::make_shared<models::UserModel>();
    person->PU_ID = "31";
    harness.delegate()->userPersonModel = person;
    open("869");
    // Each step of the recharge gets a scripted answer. The last one supplies UserBalance 979, the
    // value the account screen must show afterwards.
    harness.answer("PersonalUser/GetPresetruleSetting",
                   R"([{"PRS_ID":1,"PRS_GIFTAMOUNT":100,"PRS_WHETHERTOGIVEAWAY":"10"}])");
    harness.answer(
        "PersonalUser/GetUnifiedOrderResult",
        R"({"Code":1,"Message":"下单成功","O_ID":9001,"partnerid":"1230000109",)"
        R"("prepayid":"prepay9001","noncestr":"n","timestamp":"1700000000","sign":"S"})");
    harness.answer("_pay/chat/pay", R"({"ret":0})");
    harness.answer("PersonalUser/RechargeAmount", R"({"Code":1,"Message":"充值成功"})");
    harness.answer("PersonalOrder/GetOrderStatisticById", R"({"UserBalance":979})");
    // Makes the queued payment end as Paid, so the recharge goes on to RechargeAmount.
    pay::ChatApi::queueOutcome(pay::PaymentOutcome::Paid);

    auto& driver = harness.driver();
    ASSERT_TRUE(driver.tapText("充值"));
    auto recharge =
        std::dynamic_pointer_cast<wallet::RechargeController>(stack().topViewController());
    ASSERT_TRUE(recharge);
    // Taps the 100元 preset, then 充值 on the recharge screen, then the payment choice.
    ASSERT_TRUE(driver.tapText("100元") && driver.tapText("充值") && driver.tapText("微信支付"));
    // Waits until the recharge screen shows 979, the balance from the last scripted answer.
    ASSERT_TRUE(driver.waitUntil([&] { return recharge->AllMoney->text() == "979"; }));

    ASSERT_TRUE(driver.back());
    EXPECT_EQ(stack().topViewController(), account);
    EXPECT_EQ(account->userbalaceLabel->text(), "979");
    EXPECT_TRUE(driver.isTextVisible("979"));
    // Recharging again starts from the balance shown.
    ASSERT_TRUE(driver.tapText("充值"));
    recharge = std::dynamic_pointer_cast<wallet::RechargeController>(stack().topViewController());
    ASSERT_TRUE(recharge);
    EXPECT_EQ(recharge->UserBalance, "979");
}

TEST_F(AccountManagetnControllerTest, AnotherSenderOpensTheCardEntry) {
    open("12.5");
    auto other = ui::Button::create();
    other->setTag(3);
    // CardClick is given a new button that is not on the screen. It still pushes the card entry.
    account->CardClick(*other);
    harness.driver().settle();
    EXPECT_TRUE(
        std::dynamic_pointer_cast<wallet::CreaditCardController>(stack().topViewController()));
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(stack().topViewController(), account);
}

// Back leaves the account screen, puts the home stack back as content and leaves the menu hidden.
// The next open builds a new controller with its own balance.
TEST_F(AccountManagetnControllerTest, BackReturnsToTheHomeStackAndTheNextOpeningIsNew) {
    open("12.5");
    auto first = account;
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(container->contentViewController(), home);
    EXPECT_FALSE(container->isMenuVisible());

    open("30");
    EXPECT_NE(account, first);
    EXPECT_EQ(account->userbalaceLabel->text(), "30");
}

}  // namespace
