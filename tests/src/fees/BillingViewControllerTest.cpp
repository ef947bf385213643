/*
 * Checks the billing-rule screen opened from the side menu through the billing-page fixture. It
 * sets the title with no right button and shows its web view on top. It loads the page built from
 * the logged-in customer's C_ID with platform type 1 on every appearance, reusing the same web
 * view and sending nothing but page requests. The web view is fitted to the screen's own bounds, a
 * phone number in the page opens a tel address, and the rule-detail screen shows its no-data text
 * and pops back with animation.
 */
#include "fees/BillingViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BillingPageTest.h"
#include "fees/DetailRuleViewController.h"
#include "models/User.h"
#include "ui/Application.h"
#include "ui/NavigationItem.h"

namespace {

class BillingViewControllerTest : public feestest::BillingPageTest {
  protected:
    // Puts a user with the given C_ID on the app delegate; the page address takes its id from this
    // user, so 305 appears as "305".
    void logInCustomer(double id) {
        auto user = std::make_shared<models::User>();
        user->C_ID = id;
        user->C_NAME = "张伟";
        harness.delegate()->user = user;
    }
    void openPage() {
        page = fees::BillingViewController::create();
        open(page);
    }

    std::shared_ptr<fees::BillingViewController> page;
};

TEST_F(BillingViewControllerTest, TheCustomersPageIsLoadedOnEveryAppearance) {
    logInCustomer(305);
    // Counts the requests sent before opening, so the loop below checks only those the screen
    // sent.
    std::size_t before = sentSoFar();
    openPage();
    EXPECT_EQ(page->navigationItem()->title(), "计费规则");
    EXPECT_FALSE(page->navigationItem()->rightBarButtonItem());
    EXPECT_TRUE(showsWebView(*page));
    EXPECT_EQ(pagesRequested(), std::vector<std::string>{pageOf("305", "1")});

    // Another screen over it and back: the page is asked for again, in the same web view.
    auto webView = page->webView();
    // Pushing and popping a plain screen without animation makes the page disappear and reappear.
    // That second appearance must request the same address again.
    page->navigationController()->push(ui::ViewController::create(), false);
    harness.driver().settle();
    page->navigationController()->pop(false);
    harness.driver().settle();
    EXPECT_EQ(pagesRequested(), (std::vector<std::string>{pageOf("305", "1"), pageOf("305", "1")}));
    EXPECT_EQ(page->webView(), webView);
    EXPECT_TRUE(showsWebView(*page));
    // It asks the service's API nothing.
    for (std::size_t index = before; index < sentSoFar(); ++index) {
        EXPECT_EQ(requestAt(index)->path, kPagePath);
    }
}

TEST_F(BillingViewControllerTest, ThePageMadeBeforeTheScreenHasItsPlaceIsFittedToIt) {
    logInCustomer(2);
    // Queues the page's answer before opening; seeing its heading proves the web view loaded it.
    servePage("上海市 · 企业用户");
    openPage();
    ASSERT_TRUE(harness.driver().isTextVisible("上海市 · 企业用户"));
    // The web view equals the view's bounds, which are shorter than the screen: it was resized
    // once the view had its final place.
    EXPECT_EQ(page->webView()->frame(), page->view()->bounds());
    EXPECT_LT(page->view()->bounds().height(),
              ui::Application::shared().mainScreenBounds().height());
    ASSERT_TRUE(harness.driver().tapText("400-820-0000"));
    // Tapping the number opens a tel address of its digits only, with the dashes dropped.
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel:4008200000"});

    ASSERT_TRUE(harness.driver().back());
    harness.driver().settle();
    // Going back from the page returns the menu container to its home screen.
    EXPECT_EQ(container->contentViewController(), home);
}

TEST_F(BillingViewControllerTest, TheRuleDetailScreenSaysThereIsNoDataAndPopsBack) {
    logInCustomer(2);
    openPage();
    auto detail = fees::DetailRuleViewController::create();
    // The detail screen is pushed with animation, and the back press pops it animated as well, as
    // the last check shows.
    page->navigationController()->push(detail, true);
    harness.driver().waitForAnimationToEnd();
    EXPECT_EQ(detail->navigationItem()->title(), "计费明细");
    EXPECT_TRUE(harness.driver().isTextVisible("暂无相关数据"));
    ASSERT_TRUE(harness.driver().back());
    harness.driver().waitForAnimationToEnd();
    EXPECT_EQ(harness.driver().topScreen(), page);
    EXPECT_TRUE(page->navigationController()->lastTransitionAnimated());
}

}  // namespace
