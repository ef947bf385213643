/*
 * Drives a whole application through AppDriver the way a person would, finding, scrolling to and
 * tapping text by what it reads. PageApp's launch builds a key window with a navigation controller
 * around PageScreen, whose view holds a web view with a long page and, below it, a tappable label
 * in two colours. SetUpTestSuite installs the renderer's platform services once for the suite, and
 * SetUp launches a fresh PageApp for each case. Results are read back through the screen's web
 * view, its tap counter, or the URLs the shared application was asked to open.
 */
#include <gtest/gtest.h>

#include "render/Renderer.h"
#include "testing/AppDriver.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/ViewController.h"
#include "ui/Window.h"
#include "web/WebView.h"

namespace {

using uitest::AppDriver;
using uitest::Direction;
using uitest::Selector;

// Thirty numbered clauses between the heading and the closing line make the page taller than the
// 460-point web view, so the last paragraph starts out of sight.
std::string pageWithFold() {
    std::string html = "<h1>充值协议</h1><p>客服电话：400-820-0000</p>";
    for (int i = 0; i < 30; ++i) {
        html += "<p>第" + std::to_string(i + 1) + "条：充值金额存入您的个人账户余额。</p>";
    }
    return html + "<p>页尾说明</p>";
}

// A screen as the pages' screens will be: a web view over the screen's view, with the agreement
// line of the recharge screen (two colours, a tap on it) under it.
class PageScreen : public ui::ViewController {
  public:
    std::shared_ptr<web::WebView> webView;
    int agreementTaps = 0;

  protected:
    void viewDidLoad() override {
        setTitle("充值协议");
        // The frame ends at y 460, so the label at y 470 sits under the web view rather than over
        // it.
        webView = web::WebView::create({0, 0, 320, 460});
        // With every detector on, the telephone number in the page becomes a link that a tap
        // opens.
        webView->setDataDetectorTypes(web::DataDetectorTypes::All);
        view()->addSubview(webView);
        webView->loadHTML(pageWithFold(), "http://127.0.0.1:8093/RechargeAgreement.html");
        auto agreement = ui::Label::create("“《充值协议》”", {100, 470, 200, 20});
        agreement->setTextColor(ui::Color::hex(0x35B05A));
        // Each run is {start, length}: positions 0 and 7 are the first and last of the label's
        // eight characters, the two quote marks, which turn black while the rest keeps the green
        // text colour.
        agreement->setColorRuns({{{0, 1}, ui::Color::black()}, {{7, 1}, ui::Color::black()}});
        // Enabled so the tap recognizer added next can receive the tap.
        agreement->setUserInteractionEnabled(true);
        // The recognizer only counts, so a case reads agreementTaps to learn whether its tap
        // landed.
        agreement->addGestureRecognizer(ui::TapGestureRecognizer::create(
            [this](ui::TapGestureRecognizer&) { ++agreementTaps; }));
        view()->addSubview(agreement);
    }
};

class PageApp : public ui::ApplicationDelegate {
  public:
    // Created with the delegate so cases can reach the screen and its web view through
    // app->screen.
    std::shared_ptr<PageScreen> screen = ui::ViewController::make<PageScreen>();
    bool didFinishLaunching() override {
        auto window = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window->makeKeyAndVisible();
        ui::Application::shared().setKeyWindow(window);
        window->setRootViewController(ui::NavigationController::create(screen));
        return true;
    }
};

class WebPageDrivingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
    // Asserting here stops a case when launch fails, so no step runs against an application that
    // did not start.
    void SetUp() override { ASSERT_TRUE(driver.launch(app)); }

    AppDriver driver;
    // A new PageApp per case, so tap counts and the web view start fresh.
    std::shared_ptr<PageApp> app = std::make_shared<PageApp>();
};

TEST_F(WebPageDrivingTest, TheDriverReadsThePageAndScrollsToWhatIsBelowTheFold) {
    EXPECT_TRUE(driver.isTextVisible("充值协议"));
    EXPECT_TRUE(driver.isTextVisible("客服电话：400-820-0000"));
    // Texts are patterns: ".*" matches the rest of the first clause.
    EXPECT_TRUE(driver.isTextVisible("第1条：.*"));
    EXPECT_FALSE(driver.isTextVisible("页尾说明"));
    ASSERT_TRUE(driver.scrollUntilVisible(Selector::byText("页尾说明"), Direction::Down));
    // The driver scrolled the web view's own content to reach the closing line.
    EXPECT_GT(app->screen->webView->contentOffset().y, 0);
    // Scrolling to the end carried the top lines out of view.
    EXPECT_FALSE(driver.isTextVisible("客服电话：400-820-0000"));
}

TEST_F(WebPageDrivingTest, TapOnATelephoneNumberOpensItThroughTheApplication) {
    ASSERT_TRUE(driver.tapText("400-820-0000"));
    // The link keeps only the number's digits, dashes dropped, under the tel scheme.
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel:4008200000"});
    // A tap on plain text leads nowhere.
    ASSERT_TRUE(driver.tapText("第2条：.*"));
    // Still one URL: the tap on a plain clause added nothing.
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), 1u);
}

TEST_F(WebPageDrivingTest, TheTwoColourAgreementLineTakesATapByItsWholeText) {
    // The whole text is matched across both colour runs, so the label counts as one target.
    ASSERT_TRUE(driver.tapText("“《充值协议》”"));
    EXPECT_EQ(app->screen->agreementTaps, 1);
}

}  // namespace
