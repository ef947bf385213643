#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "http/ScriptedTransport.h"
#include "support/ScopedEnvironmentVariable.h"
#include "testing/AppDriver.h"
#include "ui/ApplicationDelegate.h"

namespace paytest {

// An application with a window that records the URLs it is reopened with.
class ReopenedApp : public ui::ApplicationDelegate {
  public:
    bool didFinishLaunching() override;
    bool openURL(const std::string& url, const std::string& sourceApplication) override;

    std::vector<std::pair<std::string, std::string>> reopened;  // URL, source
};

// The payment stand-ins with an application on the screen, the payment platform answered from a
// script (on demand, so a test sees what happens before an answer), and no environment setting
// that would change how the stand-ins behave.
class PaymentAppFixture : public ::testing::Test {
  protected:
    static constexpr const char* kPlatform = "http://127.0.0.1:8094/_pay/";

    void SetUp() override;
    void TearDown() override;

    // The JSON answer for the next request to `path` (as "_pay/chat/pay"), held until `deliver`.
    void script(const std::string& path, const std::string& json);
    // Lets every answer waiting arrive, and runs what follows from them.
    void deliver();
    std::vector<http::RecordedRequest> requestsTo(const std::string& path) const {
        return transport->requestsTo(path);
    }
    // The URLs the application was reopened with.
    std::vector<std::string> reopenedURLs() const;

    testsupport::ScopedEnvironmentVariable payUrl{"ONDREL_PAY_URL", std::nullopt};
    testsupport::ScopedEnvironmentVariable serviceUrl{"ONDREL_SERVICE_URL", std::nullopt};
    testsupport::ScopedEnvironmentVariable outcome{"ONDREL_PAY_OUTCOME", std::nullopt};
    testsupport::ScopedEnvironmentVariable chatApp{"ONDREL_CHAT_APP", std::nullopt};
    std::shared_ptr<http::ScriptedTransport> transport =
        std::make_shared<http::ScriptedTransport>();
    std::unique_ptr<uitest::AppDriver> driver;
    std::shared_ptr<ReopenedApp> app = std::make_shared<ReopenedApp>();
};

}  // namespace paytest
