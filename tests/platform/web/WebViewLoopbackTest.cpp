#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "TestSocket.h"
#include "foundation/RunLoop.h"
#include "render/Renderer.h"
#include "web/WebView.h"

namespace {

using httptest::LoopbackServer;
using httptest::Reply;

// The web view over libcurl against a real server on 127.0.0.1, on the real clock as in the
// application.
class WebViewLoopbackTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { render::Renderer::installPlatformServices(); }
    void SetUp() override {
        loop.reset();
        loop.useRealClock();
    }
    void TearDown() override {
        loop.reset();
        loop.useVirtualClock();
    }

    // Loads the address and turns the run loop until the load has ended, for 20 seconds at most.
    void load(const std::string& url) {
        webView->loadURL(url);
        for (int turn = 0; turn < 400 && webView->isLoading(); ++turn) {
            loop.runOnce(0.05);
        }
        ASSERT_FALSE(webView->isLoading());
        webView->layoutIfNeeded();
    }

    foundation::RunLoop& loop = foundation::RunLoop::main();
    LoopbackServer server{{
        {"/page", Reply{200, "text/html; charset=utf-8", "<h1>计费规则</h1>", {}}},
        {"/missing", Reply{404, "text/html; charset=utf-8", "<p>页面不存在</p>", {}}},
        {"/moved", Reply{302, "text/html", "<p>已移走</p>", {{"Location", "/page"}}}},
        {"/loop", Reply{302, "text/html", "<p>绕圈</p>", {{"Location", "/loop"}}}},
    }};
    std::shared_ptr<web::WebView> webView = web::WebView::create({0, 0, 320, 504});
};

TEST_F(WebViewLoopbackTest, ShowsPagesErrorPagesAndFollowsRedirects) {
    load(server.url("page"));
    EXPECT_EQ(webView->pageText(), "计费规则");
    load(server.url("missing"));
    EXPECT_EQ(webView->pageText(), "页面不存在");
    load(server.url("moved"));
    EXPECT_EQ(webView->pageText(), "计费规则");
    EXPECT_EQ(webView->currentURL(), server.url("page"));
    // A redirect that never ends shows the last answer after a few steps.
    load(server.url("loop"));
    EXPECT_EQ(webView->pageText(), "绕圈");
}

TEST_F(WebViewLoopbackTest, ARefusedConnectionLeavesTheViewBlank) {
    load(server.url("page"));
    httptest::TestSocket refusing;  // bound, not listening
    load(refusing.url("page"));
    EXPECT_EQ(webView->pageText(), "");
    EXPECT_TRUE(webView->textRuns().empty());
}

}  // namespace
