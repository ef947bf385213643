/*
 * Tests Common::lgoutGetLoad, which sends a login record id to Customer/WhetherQuit and acts on
 * the answer. Code 2 inside operateResult, as a number or a string, replaces the login view and
 * the window root, and one second later shows an alert. Any other answer changes nothing, a failed
 * request shows a network alert, and no login record sends no request. AppHarness launches the app
 * before each test and supplies the scripted answers and a driver for settling and advancing time.
 */
#include <gtest/gtest.h>

#include "common/Common.h"
#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "ui/Application.h"

namespace {

using common::Common;

class SessionGuardTest : public ::testing::Test {
  protected:
    void SetUp() override { harness.launch(); }
    testsupport::AppHarness harness;
};

TEST_F(SessionGuardTest, OnlyCodeTwoInsideOperateResultReturnsToANewLoginScreen) {
    struct Case {
        const char* answer;
        bool returns;
    };
    const Case cases[] = {
        {R"({"operateResult": {"Code": 2, "Message": ""}})", true},
        {R"({"operateResult": {"Code": "2"}})", true},
        {R"({"Code": 2})", false},
        {R"({"operateResult": {"Code": 1}})", false},
        {R"({"operateResult": {"Code": 0}})", false},
        {R"({"operateResult": null})", false},
        {R"([])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Captures the login view and the window root before the call; a changed pointer
        // afterwards shows a return to a new login screen.
        auto before = harness.delegate()->loginview;
        auto rootBefore = harness.driver().windowRoot();
        harness.answer("Customer/WhetherQuit", c.answer);
        Common::lgoutGetLoad("41");
        harness.driver().settle();
        // The login record id is sent as the lrid parameter.
        EXPECT_EQ(harness.lastParameters("Customer/WhetherQuit"),
                  (http::Parameters{{"lrid", "41"}}));
        EXPECT_EQ(harness.delegate()->loginview != before, c.returns);
        EXPECT_EQ(harness.driver().windowRoot() != rootBefore, c.returns);
        // Advancing one second lets the delayed alert appear. It is then dismissed so the next row
        // starts without it.
        harness.driver().advance(1.0);
        EXPECT_EQ(harness.driver().alerts().size(), c.returns ? 1u : 0u);
        if (c.returns) {
            harness.driver().pressAlertButton("确定");
        }
    }
}

TEST_F(SessionGuardTest, TheTakeoverAlertFollowsOneSecondAfterTheNewLoginScreen) {
    harness.answer("Customer/WhetherQuit", R"({"operateResult": {"Code": 2}})");
    Common::lgoutGetLoad("41");
    harness.driver().settle();
    // After settling, the navigation stack holds only the new login view.
    auto stack = harness.driver().navigationStack();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0], harness.delegate()->loginview);
    // At 0.9 seconds there is no alert yet; the remaining 0.1 seconds reach the one-second delay.
    harness.driver().advance(0.9);
    EXPECT_TRUE(harness.driver().alerts().empty());
    harness.driver().advance(0.1);
    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "提示");
    EXPECT_EQ(alerts[0].message, "您的帐号在其他设备登录，请检查您的帐号是否安全");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
}

TEST_F(SessionGuardTest, AFailedCheckShowsTheNetworkAlertAndChangesNothing) {
    auto root = harness.driver().windowRoot();
    harness.transport().enqueue(
        "Customer/WhetherQuit",
        http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    Common::lgoutGetLoad("41");
    harness.driver().settle();
    auto alerts = harness.driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "网络连接错误");
    EXPECT_EQ(alerts[0].message, "网络断开，请检查网络情况！");
    // The window root is unchanged after the failure.
    EXPECT_EQ(harness.driver().windowRoot(), root);
}

// std::nullopt means there is no login record, and no request is made at all.
TEST_F(SessionGuardTest, WithoutALoginRecordNothingIsAsked) {
    Common::lgoutGetLoad(std::nullopt);
    harness.driver().settle();
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 0u);
}

}  // namespace
