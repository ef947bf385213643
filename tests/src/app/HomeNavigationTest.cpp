/*
 * Checks app::HomeNavigation::openFromMenu inside a side-menu container built like a logged-in
 * enterprise session. A destination opened from the menu becomes the container's content and hides
 * the menu. Going back from it returns to the home stack kept on the login screen. SetUp opens the
 * menu last, so each test starts from the visible menu. contentStack reads whatever stack the
 * container shows now, and its dynamic_cast on a reference throws std::bad_cast if that content is
 * not a navigation controller.
 */
#include "app/HomeNavigation.h"

#include <gtest/gtest.h>

#include "booking_enterprise/RootViewController.h"
#include "orders/CurentstrokeViewController.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "wallet/AccountManagetnController.h"
#include "wallet/CouponsController.h"
#include "wallet/RechargeController.h"

namespace {

// A logged-in enterprise session as the login builds it: the home stack kept as the login
// screen's `nav`, inside a side-menu container at the window's root.
class HomeNavigationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        harness.answerHomeRequests();
        home = ui::NavigationController::create(booking_enterprise::RootViewController::create());
        // Going back from a destination relies on this `nav` as the home stack; the last test
        // clears it to see what happens without one.
        harness.delegate()->loginview->nav = home;
        menu = ui::ViewController::create();
        container = ui::SideMenuController::create(home, menu);
        harness.driver().window().setRootViewController(container);
        harness.driver().settle();
        container->presentLeftMenuViewController();
    }

    ui::NavigationController& contentStack() {
        return dynamic_cast<ui::NavigationController&>(*container->contentViewController());
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::NavigationController> home;
    std::shared_ptr<ui::ViewController> menu;
    std::shared_ptr<ui::SideMenuController> container;
};

TEST_F(HomeNavigationTest, MenuDestinationsOpenAsContentAndTheirBackReturnsToTheHomeStack) {
    // The coupon list loads its first page as it appears.
    harness.answer(wallet::CouponsController::kPath, R"({"iTotalRecords":0,"aaData":[]})");
    auto coupons = wallet::CouponsController::create();
    // The destination ends up on top of a navigation stack that the container shows as content.
    app::HomeNavigation::openFromMenu(*menu, coupons);
    harness.driver().settle();
    EXPECT_FALSE(container->isMenuVisible());
    EXPECT_EQ(contentStack().topViewController(), coupons);
    EXPECT_TRUE(harness.driver().isTextVisible("优惠券"));

    ASSERT_TRUE(harness.driver().back());
    // Going back from the destination's root makes the home stack itself the content again.
    EXPECT_EQ(container->contentViewController(), home);
    EXPECT_TRUE(harness.driver().isTextVisible("Ondrel约车企业版"));
}

TEST_F(HomeNavigationTest, PushedScreensGoBackWithinTheirOwnStack) {
    auto account = wallet::AccountManagetnController::create();
    // The balance 88.5 is shown with two decimals as 88.50. The dot is escaped in the text pattern
    // checked below.
    account->userbalance = "88.5";
    app::HomeNavigation::openFromMenu(*menu, account);
    harness.driver().settle();
    // The recharge screen asks for the gift rules as it loads.
    harness.answer("PersonalUser/GetPresetruleSetting", "[]");
    ASSERT_TRUE(harness.driver().tapText("充值"));
    // The recharge screen is pushed on the destination's own stack, over the account screen.
    ASSERT_EQ(contentStack().viewControllers().size(), 2u);
    EXPECT_TRUE(harness.driver().isTextVisible("账户余额（元）"));
    EXPECT_TRUE(harness.driver().isTextVisible("88\\.50"));
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(contentStack().topViewController(), account);

    // The order list loads its first page as it appears.
    harness.answer("Order/GetCurrentStroke", R"({"iTotalRecords":0,"aaData":[]})");
    auto trips = orders::CurentstrokeViewController::create();
    trips->pushType = true;
    // A screen pushed by hand onto the same stack also goes back within it, leaving only the
    // account screen.
    contentStack().push(trips, true);
    harness.driver().settle();
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(contentStack().viewControllers().size(), 1u);
}

TEST_F(HomeNavigationTest, WithoutAHomeStackTheDestinationStaysPut) {
    harness.answer(wallet::CouponsController::kPath, R"({"iTotalRecords":0,"aaData":[]})");
    auto coupons = wallet::CouponsController::create();
    app::HomeNavigation::openFromMenu(*menu, coupons);
    // nav is cleared after opening but before back, so back leaves the coupons on top.
    harness.delegate()->loginview->nav = nullptr;
    harness.driver().settle();
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(contentStack().topViewController(), coupons);
}

}  // namespace
