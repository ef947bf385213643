/*
 * Tests the login screen's own behavior. It covers the form checks made before sending, the login
 * request and its busy indicator, the version check made when the screen appears and the alerts it
 * raises, the password length limit, the view rising while a field is edited, the edition switch,
 * the pushes to recovery and registration, and how the remember box resets on coming back. Each
 * test runs on the screen LoginTest launches, over both editions where the behavior is shared.
 */
#include "account/LoginViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LoginTest.h"
#include "account/RegisterController.h"
#include "common/Common.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "ui/NavigationController.h"

namespace {

using namespace account_test;

class LoginViewControllerTest : public LoginTest {};

// Checks.

TEST_F(LoginViewControllerTest, ChecksTheFormInOrderAndSendsNothingUntilItPasses) {
    struct Case {
        const char* account;
        const char* password;
        const char* toast;
    };
    // The first failing check decides the toast: empty account, then empty password, then under
    // six characters, then the mobile's form. Ten digits, a "12" start and a "154" start are all
    // rejected.
    const Case cases[] = {
        {"", "", "请输入用户名"},
        {"", "abc123", "请输入用户名"},
        {"13800000001", "", "请输入密码"},
        {"13800000001", "abc12", "请输入6位以上的密码"},
        // The password's length is checked before the account's form.
        {"1380000000", "abc12", "请输入6位以上的密码"},
        {"1380000000", "abc123", "请输入正确手机号"},
        {"12800000001", "abc123", "请输入正确手机号"},
        {"15400000001", "abc123456789", "请输入正确手机号"},
    };
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << nameOf(edition) << " " << c.account << "/" << c.password);
            enter(edition, c.account, c.password);
            ASSERT_TRUE(tapLogin());
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
            EXPECT_FALSE(busy());
            clearToasts();
        }
    }
    // No case reached the server in either edition.
    EXPECT_EQ(harness.requestCount(kEnterprisePath), 0u);
    EXPECT_EQ(harness.requestCount(kPersonalPath), 0u);
}

TEST_F(LoginViewControllerTest, SendsTheSevenParametersInOrderUnderTheBusyIndicator) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        SCOPED_TRACE(nameOf(edition));
        // One answer carries the refusal in both shapes, so the same text serves each edition.
        harness.answer(pathOf(edition), R"({"operateResult": {"Code": 0, "Message": "稍后再试"},
                                            "PERSONALUSER": {"Code": 0, "Message": "稍后再试"}})");
        enter(edition, "13800000001", "abc123");
        ASSERT_TRUE(tapLogin());
        auto requests = harness.transport().requestsTo(pathOf(edition));
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method(), http::Method::Post);
        // The password travels as its digest and never as typed; TerminalType is "1" for
        // enterprise and "3" for personal.
        const http::Parameters expected{
            {"Mobile", "13800000001"},
            {"Password", kAbc123Digest},
            {"EquipmentType", "2"},
            {"TerminalType", edition == Edition::Enterprise ? "1" : "3"},
            {"CurrentVersionNumber", kVersion},
            {"PhoneBrand", "iphone"},
            {"PhoneModel", common::Common::deviceString()},
        };
        EXPECT_EQ(requests[0].parameters, expected);
        // Unanswered: the busy indicator covers the screen, so no second login can be tapped.
        EXPECT_TRUE(busy());
        // The indicator swallows the tap, so tapLogin reports failure.
        EXPECT_FALSE(tapLogin());

        // Only after delivery does the indicator go and the refusal's toast appear.
        harness.transport().deliverAll();
        driver().settle();
        EXPECT_FALSE(busy());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"稍后再试"});
        clearToasts();
    }
}

// Version check.

TEST_F(LoginViewControllerTest, AsksOnceWhetherThisVersionIsCurrent) {
    // The version request is sent when the launched screen first appears.
    auto requests = harness.transport().requestsTo(kVersionPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method(), http::Method::Get);
    EXPECT_EQ(requests[0].parameters,
              (http::Parameters{{"appType", "2"}, {"terminalType", "1"}, {"version", kVersion}}));

    // Appearing again (back from registration) does not ask again.
    show(Edition::Personal);
    ASSERT_TRUE(driver().tapText("注册账号"));
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(harness.requestCount(kVersionPath), 1u);
}

TEST_F(LoginViewControllerTest, VersionAnswersAdviseOrRequireTheUpdate) {
    struct Case {
        const char* name;
        std::function<void(testsupport::AppHarness&)> script;
        // 13 is the advised alert with two buttons and 14 the required one with one button. A text
        // "3" counts as required, and a url that is missing or not a string opens nothing.
        int tag;  // 0: no alert
        std::vector<std::string> buttons;
        const char* press;
        std::vector<std::string> opened;
    };
    auto answer = [](const char* json) {
        return [json](testsupport::AppHarness& h) { h.answer(kVersionPath, json); };
    };
    const Case cases[] = {
        {"advised, accepted",
         answer(R"({"result": 2, "url": "http://demo.cn/app"})"),
         13,
         {"取消", "确定"},
         "确定",
         {"http://demo.cn/app"}},
        {"advised, declined",
         answer(R"({"result": 2, "url": "http://demo.cn/app"})"),
         13,
         {"取消", "确定"},
         "取消",
         {}},
        {"required",
         answer(R"({"result": 3, "url": "http://demo.cn/new"})"),
         14,
         {"确定"},
         "确定",
         {"http://demo.cn/new"}},
        {"required as text",
         answer(R"({"result": "3", "url": "http://demo.cn/t"})"),
         14,
         {"确定"},
         "确定",
         {"http://demo.cn/t"}},
        {"required without url", answer(R"({"result": 3})"), 14, {"确定"}, "确定", {}},
        {"required with a number for url",
         answer(R"({"result": 3, "url": 5})"),
         14,
         {"确定"},
         "确定",
         {}},
        {"current", answer(R"({"result": 1, "url": "http://demo.cn/app"})"), 0, {}, "", {}},
        {"no result", answer(R"({"url": "http://demo.cn/app"})"), 0, {}, "", {}},
        {"null result", answer(R"({"result": null})"), 0, {}, "", {}},
        {"not an object", answer("[2]"), 0, {}, "", {}},
        {"failed",
         [](auto& h) {
             h.transport().enqueue(kVersionPath, http::ScriptedAnswer::fail(
                                                     http::Error(http::ErrorCode::CannotConnect)));
         },
         0,
         {},
         "",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted before returnToLogin, because the new screen sends its own version request as
        // it appears.
        c.script(harness);
        // Counted first, so only the URLs opened by this case are compared.
        std::size_t openedBefore = ui::Application::shared().openedURLs().size();
        returnToLogin();
        auto alerts = driver().alerts();
        if (c.tag == 0) {
            // A current version, a missing, null or non-object result, or a failed request raises
            // neither an alert nor a toast.
            EXPECT_TRUE(alerts.empty());
            EXPECT_TRUE(driver().toasts().empty());
            continue;
        }
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].tag, c.tag);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message,
                  c.tag == 13 ? "您当前不是最新版本，建议升级" : "您当前使用版本过低，请您升级");
        EXPECT_EQ(alerts[0].buttons, c.buttons);
        ASSERT_TRUE(driver().pressAlertButton(c.press));
        EXPECT_TRUE(driver().alerts().empty());
        const auto& opened = ui::Application::shared().openedURLs();
        EXPECT_EQ(std::vector<std::string>(opened.begin() + openedBefore, opened.end()), c.opened);
        // The screen stays usable after either alert.
        ASSERT_TRUE(tapLogin());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"请输入用户名"});
        clearToasts();
    }
}

// The form.

TEST_F(LoginViewControllerTest, PasswordsStopAtFifteenCharactersAndAccountsDoNot) {
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        SCOPED_TRACE(nameOf(edition));
        // The account keeps all 21 characters; the 17-character password is cut to its first 15.
        enter(edition, "138000000011234567890", "abcdefghijklmnopq");
        EXPECT_EQ(loginForm(edition).accountField()->text(), "138000000011234567890");
        auto& password = *loginForm(edition).passwordField();
        EXPECT_EQ(password.text(), "abcdefghijklmno");
        // Deleting is always allowed, and the freed place can be typed into again.
        ASSERT_TRUE(driver().tapView(password));
        // Erasing two leaves 13 characters, so of "xyz" only two fit before the limit of 15.
        driver().eraseText(2);
        driver().typeText("xyz");
        EXPECT_EQ(password.text(), "abcdefghijklmxy");
        // Characters outside the basic plane count twice, as the platform counts.
        driver().eraseText();
        // Thirteen letters plus one emoji counted as two reach 15, so the second emoji is refused.
        driver().typeText("abcdefghijklm😀😀");
        EXPECT_EQ(password.text(), "abcdefghijklm😀");
    }
}

TEST_F(LoginViewControllerTest, TheViewRisesWhileAFieldIsEditedAndSettlesUnderTheBar) {
    // The view's top edge, read after each step of the editing.
    auto top = [&] { return login()->view()->frame().y(); };
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        SCOPED_TRACE(nameOf(edition));
        show(edition);
        auto& form = loginForm(edition);
        ASSERT_TRUE(driver().tapView(*form.accountField()));
        // The account field raises the view to -80, the password field to -100, and ending editing
        // settles it at 64.
        EXPECT_EQ(top(), -80);
        // Moving straight to the password field ends the account's editing first.
        ASSERT_TRUE(driver().tapView(*form.passwordField()));
        EXPECT_EQ(top(), -100);
        ASSERT_TRUE(driver().pressReturn());
        EXPECT_EQ(top(), 64);
        EXPECT_FALSE(form.passwordField()->isFirstResponder());

        ASSERT_TRUE(driver().tapView(*form.accountField()));
        EXPECT_EQ(top(), -80);
        ASSERT_TRUE(driver().pressReturn());
        EXPECT_EQ(top(), 64);

        // A touch outside the fields ends editing.
        ASSERT_TRUE(driver().tapView(*form.passwordField()));
        // Tapping the remember label counts as a touch outside the fields.
        ASSERT_TRUE(driver().tapText("记住密码"));
        EXPECT_FALSE(form.passwordField()->isFirstResponder());
        EXPECT_EQ(top(), 64);
    }
}

TEST_F(LoginViewControllerTest, TheEditionSwitchShowsOneFormAndKeepsWhatWasTyped) {
    auto screen = login();
    // Index 0 shows the enterprise form and hides the personal one, along with the register
    // button.
    EXPECT_EQ(screen->segCtrl->selectedSegmentIndex(), 0);
    EXPECT_FALSE(screen->busnessView->isHidden());
    EXPECT_TRUE(screen->personView->isHidden());
    EXPECT_FALSE(driver().isTextVisible("注册账号"));

    enter(Edition::Enterprise, "13800000001", "entpass");
    // Filling the personal form switches to it and shows the register button.
    enter(Edition::Personal, "15900000002", "perpass");
    EXPECT_TRUE(screen->busnessView->isHidden());
    EXPECT_FALSE(screen->personView->isHidden());
    EXPECT_TRUE(driver().isTextVisible("注册账号"));

    show(Edition::Enterprise);
    EXPECT_EQ(screen->segCtrl->selectedSegmentIndex(), 0);
    EXPECT_FALSE(screen->busnessView->isHidden());
    EXPECT_TRUE(screen->personView->isHidden());
    // Both forms keep their typed text across the switches.
    EXPECT_EQ(screen->Accounttext->text(), "13800000001");
    EXPECT_EQ(screen->Passwordtext->text(), "entpass");
    EXPECT_EQ(screen->AccounttextPerson->text(), "15900000002");
    EXPECT_EQ(screen->PasswordtextPerson->text(), "perpass");
}

TEST_F(LoginViewControllerTest, RecoveryAndRegistrationArePushedWithTheirPurpose) {
    struct Case {
        const char* button;
        bool recovery;
    };
    // Both buttons push the same registration screen, which pushType tells apart: true for
    // recovery.
    for (const Case& c : {Case{"找回密码", true}, Case{"注册账号", false}}) {
        SCOPED_TRACE(c.button);
        show(Edition::Personal);
        ASSERT_TRUE(driver().tapText(c.button));
        auto stack = driver().navigationStack();
        ASSERT_EQ(stack.size(), 2u);
        EXPECT_EQ(stack[0], login());
        auto registration = std::dynamic_pointer_cast<account::RegisterController>(stack[1]);
        ASSERT_TRUE(registration);
        EXPECT_EQ(registration->pushType, c.recovery);
        auto navigation = login()->navigationController();
        ASSERT_TRUE(navigation);
        // The push is animated, and going back pops it to leave the login screen on top.
        EXPECT_TRUE(navigation->lastTransitionAnimated());
        ASSERT_TRUE(driver().back());
        EXPECT_EQ(driver().topScreen(), login());
    }
}

TEST_F(LoginViewControllerTest, ComingBackFromRegistrationResetsTheBoxToItsStoredFlag) {
    // Only the mobile is stored, with no remember flag.
    foundation::UserDefaults::standard().setText("mobilepu", "15900000002");
    enter(Edition::Personal, "15900000003", "typed12", true);
    ASSERT_TRUE(driver().tapText("注册账号"));
    ASSERT_TRUE(driver().back());
    // Coming back resets the box to the stored flag, clears the typed password and shows the
    // stored mobile in place of the typed one.
    EXPECT_FALSE(login()->rememberpassbtPerson->isSelected());
    EXPECT_EQ(login()->PasswordtextPerson->text(), "");
    EXPECT_EQ(login()->AccounttextPerson->text(), "15900000002");
}

}  // namespace
