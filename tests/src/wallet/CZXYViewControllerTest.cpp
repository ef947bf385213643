/*
 * Tests the screen that loads an agreement HTML page into a web view. The push helper queues a
 * scripted answer for the controller's page path, pushes a new controller with animation over a
 * plain screen, and settles. The tests check the title, the single request and its URL, the web
 * view's frame, and a tapped phone number. They also check that a failed load stays silent, and
 * that opening from the side menu with pushType set lets back restore the home stack as the
 * container's content.
 */
#include "wallet/CZXYViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HomeNavigation.h"
#include "support/AppHarness.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace {

using wallet::CZXYViewController;

// The page has a title, a heading and two paragraphs, one of them holding the phone number that
// the first test taps.
constexpr const char* kPage =
    "<html><head><title>充值协议</title></head><body><h1>Ondrel充值协议</h1>"
    "<p>第1条：充值金额不可提现。</p><p>客服电话：400-820-0000</p></body></html>";

class CZXYViewControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        below = ui::ViewController::create();
        stack = ui::NavigationController::create(below);
        harness.driver().window().setRootViewController(stack);
        harness.driver().settle();
    }
    void push(http::ScriptedAnswer page) {
        harness.transport().enqueue(CZXYViewController::kPage, std::move(page));
        agreement = CZXYViewController::create();
        stack->push(agreement, true);
        harness.driver().settle();
    }

    testsupport::AppHarness harness;
    std::shared_ptr<ui::ViewController> below;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<CZXYViewController> agreement;
};

TEST_F(CZXYViewControllerTest, TheAgreementPageShowsOnceWithItsNumbersTappable) {
    push(http::ScriptedAnswer::respond(200, "text/html; charset=utf-8", kPage));
    EXPECT_EQ(agreement->navigationItem()->title(), "充值协议");
    auto requests = harness.transport().requestsTo(CZXYViewController::kPage);
    ASSERT_EQ(requests.size(), 1u);
    // The URL is the web base URL with the file name appended directly, with no separator added in
    // between.
    EXPECT_EQ(requests[0].url(), net::ZOTAHttp::webBaseURL() + "RechargeAgreement.html");
    EXPECT_TRUE(harness.driver().isTextVisible("第1条：充值金额不可提现。"));
    // The page fills the screen below the status and navigation bars.
    ui::Size screen = ui::Application::shared().mainScreenBounds().size;
    // The web view starts at the origin and is 64 points shorter than the screen; on a 375 by 667
    // screen the expected frame is 0, 0, 375, 603.
    EXPECT_EQ(agreement->webView()->frame(), ui::Rect(0, 0, screen.width, screen.height - 64));

    ASSERT_TRUE(harness.driver().tapText("400-820-0000"));
    // The tapped number opens as a tel: URL with its dashes removed, and it is the only URL
    // opened.
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel:4008200000"});
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(stack->topViewController(), below);
    // Going back does not send the page request again.
    EXPECT_EQ(harness.transport().requestsTo(CZXYViewController::kPage).size(), 1u);
}

TEST_F(CZXYViewControllerTest, WithoutTheServerThePageIsBlankAndBackStillWorks) {
    push(http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    EXPECT_TRUE(harness.driver().isTextVisible("充值协议"));
    // After a failed load the title still shows, the page text is empty and no alert appears.
    EXPECT_EQ(agreement->webView()->pageText(), "");
    EXPECT_TRUE(harness.driver().alerts().empty());
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(stack->topViewController(), below);
}

TEST_F(CZXYViewControllerTest, OpenedFromTheMenuBackReturnsToTheHomeStack) {
    // The home stack is stored on the delegate's login view and is also the container's content,
    // with a plain screen as the menu.
    auto home = ui::NavigationController::create(ui::ViewController::create());
    harness.delegate()->loginview->nav = home;
    auto menu = ui::ViewController::create();
    auto container = ui::SideMenuController::create(home, menu);
    harness.driver().window().setRootViewController(container);
    harness.transport().enqueue(CZXYViewController::kPage,
                                http::ScriptedAnswer::respond(200, "text/html", kPage));
    agreement = CZXYViewController::create();
    // pushType is set before openFromMenu; with it set, back must leave the container showing the
    // home stack.
    agreement->pushType = true;
    app::HomeNavigation::openFromMenu(*menu, agreement);
    harness.driver().settle();
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(container->contentViewController(), home);
}

}  // namespace
