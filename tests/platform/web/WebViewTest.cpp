/*
 * Tests the web view against HTTP answers scripted by a ScriptedTransport, which SetUp installs as
 * HttpClient's default transport and TearDown removes, with the main run loop on the virtual
 * clock. A load sends a request that stays pending until the case delivers it; deliverAll then
 * turns the run loop until idle and lays the view out, and only after that do pageText, textRuns
 * and contentSize reflect the answer. Cases read rendered text, frames and links, race two loads,
 * check error and failure answers, tap links through the window, and lay the page out again after
 * a width change.
 */
#include "web/WebView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/RunLoop.h"
#include "http/HttpClient.h"
#include "http/ScriptedTransport.h"
#include "render/Renderer.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

using http::ScriptedAnswer;
using web::PageTextRun;
using web::WebView;

// The body's 12px padding shows in the heading's x; the second paragraph's number is detected as a
// telephone link; the three links are a relative path, an in-page anchor and a script URL.
const std::string kPage =
    "<html><head><title>计费规则</title><style>body{margin:0;padding:12px}</style></head><body>"
    "<h1>计费规则</h1><p>客服电话：400-820-0000</p>"
    "<p><a href=\"/BillingRule/Other\">其他城市</a></p>"
    "<p><a href=\"#top\">回到顶部</a> <a href=\"javascript:void(0)\">脚本</a></p></body></html>";

// The heading is the page's only text, so pageText equals it after a load.
std::string page(const std::string& heading) {
    return "<html><body><h1>" + heading + "</h1></body></html>";
}

// Every scripted page is served as UTF-8 HTML, so the Chinese text renders as written.
ScriptedAnswer html(int status, const std::string& body) {
    return ScriptedAnswer::respond(status, "text/html; charset=utf-8", body);
}

// A web view on the virtual clock with pages answered from a script.
class WebViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
    void SetUp() override {
        // Resetting first drops work left on the shared run loop by an earlier case.
        loop().reset();
        loop().useVirtualClock();
        // openedURLs collect on the shared application, so it is reset before and after each case.
        ui::Application::shared().reset();
        http::HttpClient::setDefaultTransport(transport);
        // The web view sits in the window so window->tap can reach it by window coordinates.
        window->addSubview(webView);
    }
    void TearDown() override {
        http::HttpClient::setDefaultTransport(nullptr);
        ui::Application::shared().reset();
        loop().reset();
    }

    static foundation::RunLoop& loop() { return foundation::RunLoop::main(); }
    void deliverAll() {
        // Answers are delivered first, then the loop runs until idle so their callbacks finish,
        // then layout gives the runs their frames.
        transport->deliverAll();
        loop().runUntilIdle();
        webView->layoutIfNeeded();
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> texts;
        for (const auto& run : webView->textRuns()) {
            texts.push_back(run.text);
        }
        return texts;
    }
    // The run that reads `text`, or the link that does.
    std::optional<PageTextRun> run(const std::string& text, bool link = false) const {
        auto runs = webView->textRuns();
        auto found = std::find_if(runs.begin(), runs.end(), [&](const PageTextRun& r) {
            // r.link.empty() != link keeps unlinked runs when link is false and linked runs when
            // it is true; the number appears both inside its paragraph's run and as its own linked
            // run, so the flag tells them apart.
            return r.text == text && r.link.empty() != link;
        });
        // The run is copied out because runs is a local vector.
        return found == runs.end() ? std::nullopt : std::optional<PageTextRun>(*found);
    }

    std::shared_ptr<http::ScriptedTransport> transport =
        std::make_shared<http::ScriptedTransport>();
    std::shared_ptr<ui::Window> window = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<WebView> webView = WebView::create({0, 64, 320, 504});
};

TEST_F(WebViewTest, ShowsTheAnswerAndReadsItsTextTitleAndRuns) {
    transport->enqueue("BillingRule/BillingRule/", html(200, kPage));
    // The enqueued path fragment matches this URL despite its host and query.
    webView->loadURL("http://127.0.0.1:8093/BillingRule/BillingRule/?id=1&usePlatFormType=2");
    EXPECT_TRUE(webView->isLoading());
    // Before delivery the view is loading and shows nothing.
    EXPECT_TRUE(webView->textRuns().empty());

    deliverAll();
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->documentTitle(), "计费规则");
    EXPECT_EQ(webView->pageText(), "计费规则\n客服电话：400-820-0000\n其他城市\n回到顶部 脚本");
    auto heading = run("计费规则");
    ASSERT_TRUE(heading);
    // 12 is the body's padding, its margin being 0.
    EXPECT_GE(heading->frame.x(), 12);
    EXPECT_GT(heading->frame.height(), 20);
    auto number = run("400-820-0000", true);
    ASSERT_TRUE(number) << ::testing::PrintToString(texts());
    EXPECT_EQ(number->link, "tel:4008200000");
    // The number stands in its paragraph, after the caption.
    auto paragraph = run("客服电话：400-820-0000");
    // The caption before the number is wider than 40 points, so the number starts right of its
    // paragraph's start, on the same line.
    EXPECT_GT(number->frame.x(), paragraph->frame.x() + 40);
    EXPECT_EQ(number->frame.y(), paragraph->frame.y());
    // The relative href resolves against the page's URL, keeping its scheme, host and port.
    EXPECT_EQ(run("其他城市", true)->link, "http://127.0.0.1:8093/BillingRule/Other");
}

TEST_F(WebViewTest, ASecondLoadWinsOverASlowerFirst) {
    transport->enqueue("first", html(200, page("第一页")));
    transport->enqueue("second", html(200, page("第二页")));
    webView->loadURL("http://host/first");
    webView->loadURL("http://host/second");
    // The second load does not keep the first request from going out: both are pending.
    ASSERT_EQ(transport->requests().size(), 2u);
    // The second answer comes first, the first one after it.
    transport->deliver(transport->requests()[1].id);
    loop().runUntilIdle();
    transport->deliver(transport->requests()[0].id);
    loop().runUntilIdle();
    webView->layoutIfNeeded();
    EXPECT_EQ(webView->pageText(), "第二页");
    EXPECT_EQ(webView->currentURL(), "http://host/second");
    // The stale first answer neither replaces the page nor starts loading again.
    EXPECT_FALSE(webView->isLoading());
}

TEST_F(WebViewTest, AnErrorPageShowsItsBodyAndATransportFailureLeavesTheViewBlank) {
    transport->enqueue("missing", html(404, page("页面不存在")));
    webView->loadURL("http://host/missing");
    deliverAll();
    // A 404 renders its body just as a 200 would.
    EXPECT_EQ(webView->pageText(), "页面不存在");

    // Both failure codes clear the error page shown before, leaving no text and zero content
    // height.
    for (auto code : {http::ErrorCode::CannotConnect, http::ErrorCode::TimedOut}) {
        transport->enqueue("down", ScriptedAnswer::fail(http::Error(code)));
        webView->loadURL("http://host/down");
        deliverAll();
        EXPECT_EQ(webView->pageText(), "");
        EXPECT_EQ(webView->contentSize().height, 0);
        EXPECT_FALSE(webView->isLoading());
    }
}

TEST_F(WebViewTest, ATapOnATelephoneNumberOpensItAndOnAWebLinkLoadsItInPlace) {
    transport->enqueue("rules", html(200, kPage));
    webView->loadURL("http://127.0.0.1:8093/rules");
    deliverAll();
    auto number = run("400-820-0000", true);
    ASSERT_TRUE(number);
    // convertToWindow turns the run's centre from the web view's coordinates into the window's,
    // which window->tap expects.
    window->tap(webView->convertToWindow(number->frame.center()));
    EXPECT_EQ(ui::Application::shared().openedURLs(), std::vector<std::string>{"tel:4008200000"});
    // Links to the page's own anchors and to scripts lead nowhere.
    for (const char* nowhere : {"回到顶部", "脚本"}) {
        // Each tap is on a linked run; the checks after the loop show none opened a URL or started
        // a load.
        window->tap(webView->convertToWindow(run(nowhere, true)->frame.center()));
    }
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), 1u);
    EXPECT_FALSE(webView->isLoading());

    // Enqueued before the tap so the request the tap sends finds its answer waiting.
    transport->enqueue("BillingRule/Other", html(200, page("其他城市的规则")));
    auto other = run("其他城市", true);
    window->tap(webView->convertToWindow(other->frame.center()));
    // currentURL changes at the tap, before the answer is delivered.
    EXPECT_EQ(webView->currentURL(), "http://127.0.0.1:8093/BillingRule/Other");
    deliverAll();
    EXPECT_EQ(webView->pageText(), "其他城市的规则");
    // A web link loads in place rather than going to the application's opened URLs.
    EXPECT_EQ(ui::Application::shared().openedURLs().size(), 1u);
}

TEST_F(WebViewTest, AWidthChangeLaysThePageOutAgainAndALongPageScrolls) {
    // 200 repeats of an eight-character phrase make one paragraph that wraps into many lines at
    // 320 points.
    std::string longPage = "<p>";
    for (int i = 0; i < 200; ++i) {
        longPage += "计费规则说明文字";
    }
    longPage += "</p>";
    // Nothing is delivered here: the given HTML is laid out by layoutIfNeeded alone.
    webView->loadHTML(longPage, "http://host/");
    webView->layoutIfNeeded();
    double narrowHeight = webView->contentSize().height;
    // Taller than the 504-point frame, so the page scrolls.
    EXPECT_GT(narrowHeight, 504);
    // Content width follows the frame's width, so there is no sideways scrolling.
    EXPECT_EQ(webView->contentSize().width, 320);
    webView->setContentOffset({0, 300});
    EXPECT_EQ(webView->contentOffset().y, 300);

    webView->setFrame({0, 0, 640, 504});
    webView->layoutIfNeeded();
    // Doubling the width roughly halves the line count; the 0.6 bound leaves room for padding and
    // rounding.
    EXPECT_LT(webView->contentSize().height, narrowHeight * 0.6);
    EXPECT_EQ(webView->contentSize().width, 640);
    // The first run wraps within the new width.
    EXPECT_LE(webView->textRuns().at(0).frame.maxX(), 640);
}

}  // namespace
