#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "LoginTest.h"
#include "booking_enterprise/FastCarViewController.h"
#include "http/ScriptedTransport.h"
#include "orders/CurentstrokeViewController.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"

namespace account_test {
namespace {

// Closing the window ends the application cleanly in any state: each case runs in a process of
// its own, brings the application to a state, then ends as the shell ends it when the window
// closes (the application terminates, then the process exits and tears its statics down). A
// destructor that reaches a facility already gone is a use after free, on which the sanitizers
// end the process with an error.
class ExitOrderTest : public LoginTest {
  protected:
    void SetUp() override {
        // A fresh process for each case, so that the statics are made in the application's order.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        LoginTest::SetUp();
    }

    // Runs `reach` then closes the window and exits, in a process of its own.
    void expectCleanExitAfter(const std::function<void()>& reach) {
        EXPECT_EXIT(
            {
                reach();
                ui::Application::shared().terminate();
                // The harness is left as it is, as the application leaves its objects at exit;
                // only its data folder is removed.
                if (const char* home = std::getenv("ONDREL_HOME")) {
                    std::error_code ignored;
                    std::filesystem::remove_all(home, ignored);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }

    void openOnTheHome(const std::shared_ptr<ui::ViewController>& screen) {
        login()->nav->push(screen, false);
        driver().settle();
    }
};

TEST_F(ExitOrderTest, ClosingTheWindowOnTheHomeEndsCleanly) {
    expectCleanExitAfter([this] { logIn(Edition::Enterprise, "13800000001"); });
}

TEST_F(ExitOrderTest, ClosingTheWindowOnAFormWithRequestsInFlightEndsCleanly) {
    expectCleanExitAfter([this] {
        logIn(Edition::Enterprise, "13800000001");
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        openOnTheHome(booking_enterprise::FastCarViewController::create());
    });
}

TEST_F(ExitOrderTest, ClosingTheWindowOnAListEndsCleanly) {
    expectCleanExitAfter([this] {
        logIn(Edition::Enterprise, "13800000001");
        harness.answer("Order/GetCurrentStroke", R"({"iTotalRecords":0,"aaData":[]})");
        auto trips = orders::CurentstrokeViewController::create();
        trips->pushType = true;
        openOnTheHome(trips);
    });
}

}  // namespace
}  // namespace account_test
