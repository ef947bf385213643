#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../account/SideMenuTest.h"
#include "app/HomeNavigation.h"
#include "fees/BillingRulePage.h"
#include "http/ScriptedAnswer.h"
#include "support/ScopedEnvironmentVariable.h"
#include "web/WebView.h"

namespace feestest {

// A billing-rule page opened from a side menu as the menus open it, with the web pages' base
// address set to a host of the test's own, so that the addresses loaded can be compared whole.
class BillingPageTest : public account_test::SideMenuTest {
  protected:
    static constexpr const char* kWebBase = "http://rules.example:8093/";
    static constexpr const char* kPagePath = "BillingRule/BillingRule/";

    void SetUp() override {
        SideMenuTest::SetUp();
        start(ui::ViewController::create(), ui::ViewController::create());
    }

    void open(const std::shared_ptr<fees::BillingRulePage>& page) {
        openMenu();
        app::HomeNavigation::openFromMenu(*menu, page);
        harness.driver().settle();
    }

    // The page's address as the web view asked for it, in the order asked.
    std::vector<std::string> pagesRequested() {
        std::vector<std::string> urls;
        for (const auto& request : harness.transport().requestsTo(kPagePath)) {
            urls.push_back(request.url());
        }
        return urls;
    }
    static std::string pageOf(const std::string& id, const std::string& type) {
        return std::string(kWebBase) + kPagePath + "?id=" + id + "&usePlatFormType=" + type;
    }

    // Whether the page's web view is in the screen's view and on top there.
    static bool showsWebView(fees::BillingRulePage& page) {
        const auto& subviews = page.view()->subviews();
        return !subviews.empty() && subviews.back() == page.webView();
    }

    // Serves the next page request with a page that names the service number in plain text.
    void servePage(const std::string& heading) {
        harness.transport().enqueue(
            kPagePath, http::ScriptedAnswer::respond(
                           200, "text/html; charset=utf-8",
                           "<html><head><title>计费规则</title></head><body><h2>" + heading +
                               "</h2><p>客服电话：400-820-0000</p></body></html>"));
    }

    testsupport::ScopedEnvironmentVariable webBase_{"ONDREL_WEB_URL", kWebBase};
};

}  // namespace feestest
