/*
 * Gives each payment test freshly reset chat and wallet SDKs, a scripted transport as the HTTP
 * default, and a launched ReopenedApp, and TearDown undoes this in reverse.
 */
#include "PaymentAppFixture.h"

#include "http/HttpClient.h"
#include "http/ScriptedAnswer.h"
#include "pay/ChatApi.h"
#include "pay/WalletApi.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace paytest {

bool ReopenedApp::didFinishLaunching() {
    auto window = ui::Window::create(ui::Application::shared().mainScreenBounds());
    window->makeKeyAndVisible();
    return true;
}

bool ReopenedApp::openURL(const std::string& url, const std::string& sourceApplication) {
    reopened.emplace_back(url, sourceApplication);
    return true;
}

void PaymentAppFixture::SetUp() {
    pay::ChatApi::resetForTesting();
    pay::WalletApi::resetForTesting();
    // The transport is installed before launch so that every request the app or the SDKs make is
    // held by the script.
    http::HttpClient::setDefaultTransport(transport);
    driver = std::make_unique<uitest::AppDriver>();
    ASSERT_TRUE(driver->launch(app));
}

void PaymentAppFixture::TearDown() {
    // The SDKs are reset before the driver and the transport go, so no payment under way outlives
    // them.
    pay::ChatApi::resetForTesting();
    pay::WalletApi::resetForTesting();
    driver.reset();
    http::HttpClient::setDefaultTransport(nullptr);
}

void PaymentAppFixture::script(const std::string& path, const std::string& json) {
    transport->enqueue(path, http::ScriptedAnswer::json(json));
}

void PaymentAppFixture::deliver() {
    // The answers come first; the settle then runs the work they set off, such as a reopen.
    transport->deliverAll();
    driver->settle();
}

std::vector<std::string> PaymentAppFixture::reopenedURLs() const {
    std::vector<std::string> urls;
    for (const auto& [url, source] : app->reopened) {
        urls.push_back(url);
    }
    return urls;
}

}  // namespace paytest
