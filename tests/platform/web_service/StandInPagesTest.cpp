/*
 * Runs the CarService in the test process with its demo data on ports the system picks, and loads
 * its web pages into a phone-sized web view over real loopback connections on the real clock.
 * SetUp starts the service and puts the view in a window with every data detector on; TearDown
 * stops the service and puts the run loop back on the virtual clock. Each case waits for its load
 * by turning the loop, then checks titles, text runs and their frames, error pages, the race of
 * two loads, a stopped service and a tap on the service number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundation/RunLoop.h"
#include "render/Renderer.h"
#include "service/CarService.h"
#include "service/DemoData.h"
#include "ui/Application.h"
#include "ui/Window.h"
#include "web/WebView.h"

namespace {

using web::PageTextRun;

// The stand-in service in-process on free ports, and a web view of the phone's width on a window,
// on the real clock as in the application.
class StandInPagesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
    void SetUp() override {
        loop.reset();
        loop.useRealClock();
        ui::Application::shared().reset();
        service::CarService::Config config;
        // Port 0 lets the system choose; pageUrl reads the chosen web port back through webPort().
        config.apiPort = 0;
        config.webPort = 0;
        service_ = std::make_unique<service::CarService>(
            service::DemoData::load(ONDREL_SERVICE_DEMO_DATA), config);
        // Started before any load, since pageUrl needs the bound port.
        service_->start();
        window->addSubview(webView);
        // Detectors on so the service number becomes a tel link.
        webView->setDataDetectorTypes(web::DataDetectorTypes::All);
    }
    void TearDown() override {
        // The last case stops the service itself, so there this is a second stop.
        service_->stop();
        ui::Application::shared().reset();
        loop.reset();
        loop.useVirtualClock();
    }

    std::string pageUrl(const std::string& path) const {
        // Built at call time because the port is known only once the service has started.
        return "http://127.0.0.1:" + std::to_string(service_->webPort()) + "/" + path;
    }
    void waitForLoad() {
        // 400 turns of at most 0.05 seconds bound the wait to about 20 seconds; the assert then
        // fails the case instead of checking a half-loaded page.
        for (int turn = 0; turn < 400 && webView->isLoading(); ++turn) {
            loop.runOnce(0.05);
        }
        ASSERT_FALSE(webView->isLoading());
        webView->layoutIfNeeded();
    }
    void load(const std::string& path) {
        webView->loadURL(pageUrl(path));
        waitForLoad();
    }
    // Matches on text alone, returning the first run that reads it, linked or not.
    std::optional<PageTextRun> run(const std::string& text) const {
        auto runs = webView->textRuns();
        auto found = std::find_if(runs.begin(), runs.end(),
                                  [&](const PageTextRun& r) { return r.text == text; });
        return found == runs.end() ? std::nullopt : std::optional<PageTextRun>(*found);
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
    std::unique_ptr<service::CarService> service_;
    std::shared_ptr<ui::Window> window = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<web::WebView> webView = web::WebView::create({0, 64, 320, 504});
};

TEST_F(StandInPagesTest, TheBillingPageReadsAtItsPlacesWithinThePhonesWidth) {
    load("BillingRule/BillingRule/?id=1&usePlatFormType=2");
    EXPECT_EQ(webView->documentTitle(), "计费规则");
    auto heading = run("上海市 · 个人用户");
    auto level = run("经济型");
    auto price = run("12.00");
    // pageText is printed on failure to show what did render instead.
    ASSERT_TRUE(heading && level && price) << webView->pageText();
    // The level's row is below the heading, its price to the right in the same row.
    EXPECT_GT(level->frame.y(), heading->frame.maxY());
    EXPECT_GT(price->frame.x(), level->frame.maxX());
    // Centres within 4 points of each other count as one row.
    EXPECT_LT(std::abs(price->frame.center().y - level->frame.center().y), 4);
    // Every run must lie between x 0 and 320, so nothing overflows the phone's width.
    for (const auto& text : webView->textRuns()) {
        EXPECT_GE(text.frame.x(), 0) << text.text;
        EXPECT_LE(text.frame.maxX(), 320) << text.text;
    }
    EXPECT_LE(webView->contentSize().width, 320);
}

TEST_F(StandInPagesTest, TheAgreementAndErrorPagesShowTheirText) {
    load("RechargeAgreement.html");
    EXPECT_EQ(webView->documentTitle(), "充值协议");
    EXPECT_TRUE(run("四、您点击“充值”即表示已阅读并同意本协议。"));
    // Pages the service refuses still show what they say.
    load("BillingRule/BillingRule/?id=999&usePlatFormType=2");
    EXPECT_TRUE(run("该城市暂未开通服务")) << webView->pageText();
    load("NoSuchPage.html");
    EXPECT_TRUE(run("页面不存在：NoSuchPage.html")) << webView->pageText();
}

TEST_F(StandInPagesTest, ASecondLoadWinsAndAStoppedServiceLeavesTheViewBlank) {
    // Two loads back to back on real sockets; only the second one's page may show, whichever
    // answer comes first.
    webView->loadURL(pageUrl("BillingRule/BillingRule/?id=1&usePlatFormType=2"));
    webView->loadURL(pageUrl("BillingRule/BillingRule/?id=2&usePlatFormType=2"));
    waitForLoad();
    EXPECT_TRUE(run("北京市 · 个人用户")) << webView->pageText();
    EXPECT_FALSE(run("上海市 · 个人用户"));

    // Built before stop, while webPort still reports the bound port.
    std::string address = pageUrl("RechargeAgreement.html");
    service_->stop();
    webView->loadURL(address);
    waitForLoad();
    // The refused connection clears the page shown before.
    EXPECT_EQ(webView->pageText(), "");
}

TEST_F(StandInPagesTest, TheServiceNumberOnABillingPageOpensATelephoneCall) {
    load("BillingRule/BillingRule/?id=2&usePlatFormType=1");
    EXPECT_TRUE(run("上海市 · 企业用户")) << webView->pageText();
    EXPECT_TRUE(run("客服电话：400-820-0000")) << webView->pageText();
    auto runs = webView->textRuns();
    auto number = std::find_if(runs.begin(), runs.end(), [](const PageTextRun& r) {
        return r.text == "400-820-0000" && !r.link.empty();
    });
    ASSERT_NE(number, runs.end()) << webView->pageText();
    EXPECT_EQ(number->link, "tel:4008200000");
    // The number may lie below the fold on a small screen: the person scrolls to it first.
    webView->setContentOffset({0, number->frame.y() - 100});
    window->tap(webView->convertToWindow(number->frame.center()));
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel:4008200000"});
}

}  // namespace
