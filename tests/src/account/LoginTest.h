/*
 * Shared fixture and data for the login tests: the request paths, the version the app reports,
 * canned success answers for both editions, and helpers mapping an Edition to its name, path,
 * answer and stored-defaults keys. LoginTest sets the version before launching the harness, so the
 * launch-time version request carries it. Its helpers act as a person would: show picks a form,
 * enter fills it and sets the remember box, tapLogin answers the home's requests and taps the
 * button, and logIn combines these with the canned answer.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/LoginViewController.h"
#include "support/AppHarness.h"
#include "ui/Application.h"

namespace account_test {

inline constexpr const char* kVersionPath = "Order/CheckVersion";
inline constexpr const char* kEnterprisePath = "Customer/LoginNew";
inline constexpr const char* kPersonalPath = "PersonalUser/LoginNew";
inline constexpr const char* kVersion = "2.3.1";
// The Password parameter the login request must carry when abc123 is typed; the tests only compare
// it as a string.
inline constexpr const char* kAbc123Digest = "e99a18c428cb38d5f260853678922e03";

// LR_ID is a number here, so the tests also check that it is stored as text.
inline constexpr const char* kEnterpriseWelcome = R"({
    "operateResult": {"Code": 1, "Message": "登录成功"},
    "Br_Customer": {
        "C_NAME": "张伟", "C_MOBILE": "13800000001", "C_ID": 7, "C_PASSWORD": "x",
        "C_EMALL": "zw@example.cn", "CT_ID": "3", "CT_NAME": "员工", "B_ID": "12",
        "C_WHETHERAPPROVAL": 1,
        "BR_LOGINRECORD": {"LR_ID": 41},
        "BR_BUSINESSDEPARTMENT": {"BD_NAME": "市场部"},
        "BR_BUSINESS": {"B_SHORTNAME": "华信", "B_BUSINESSMAN": "李总"}}})";

// The personal answer keeps Code and Message inside PERSONALUSER, not under operateResult.
inline constexpr const char* kPersonalWelcome = R"({"PERSONALUSER": {
    "Code": 1, "Message": "登录成功", "PU_ID": "P-12", "PU_NAME": "王芳",
    "PU_PHOTO": "/photo/p12.jpg", "PU_PHONE": "15900000002", "lrId": "88", "PU_SEX": "女",
    "C_EMALL": "", "PU_AGEGROUP": "30"}})";

enum class Edition { Enterprise, Personal };

inline const char* nameOf(Edition edition) {
    return edition == Edition::Enterprise ? "enterprise" : "personal";
}

inline const char* pathOf(Edition edition) {
    return edition == Edition::Enterprise ? kEnterprisePath : kPersonalPath;
}

inline const char* welcomeOf(Edition edition) {
    return edition == Edition::Enterprise ? kEnterpriseWelcome : kPersonalWelcome;
}

struct Keys {
    const char* state;
    const char* mobile;
    const char* password;
};

inline Keys keysOf(Edition edition) {
    // Enterprise keys are unsuffixed and personal keys end in "pu", so tests can check that each
    // edition touches only its own.
    return edition == Edition::Enterprise ? Keys{"state", "mobile", "password"}
                                          : Keys{"statepu", "mobilepu", "passwordpu"};
}

// The application launched on its login screen, with the version it reports, and the ways a
// person fills and sends the two editions' forms.
class LoginTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before launch, because launching shows the login screen, which asks about the
        // version at once.
        ui::Application::shared().setShortVersionString(kVersion);
        harness.launch();
    }

    // returnToLogin replaces this screen, so callers fetch it again afterwards instead of keeping
    // an old pointer.
    std::shared_ptr<account::LoginViewController> login() { return harness.delegate()->loginview; }

    // A new login screen at the window's root, as sign-out and the password change make one.
    void returnToLogin() {
        harness.delegate()->returnToLogin(driver().window());
        driver().settle();
    }

    account::LoginForm& loginForm(Edition edition) {
        // Dereferences the screen's forms, so a login screen must be present.
        return edition == Edition::Enterprise ? *login()->busnessView : *login()->personView;
    }

    void show(Edition edition) {
        ASSERT_TRUE(
            driver().tapText(edition == Edition::Enterprise ? "企业用户登录" : "个人用户登录"));
    }

    void typeInto(ui::TextField& field, const std::string& text) {
        // Focusing first and erasing means any text already in the field is replaced, not appended
        // to.
        ASSERT_TRUE(driver().tapView(field));
        driver().eraseText();
        driver().typeText(text);
    }

    // Fills the edition's form as a person would and, when asked, ticks "记住密码".
    void enter(Edition edition, const std::string& account, const std::string& password,
               bool remember = false) {
        show(edition);
        typeInto(*loginForm(edition).accountField(), account);
        typeInto(*loginForm(edition).passwordField(), password);
        // Return ends editing, so the remember button below is not hidden by the raised view.
        driver().pressReturn();
        // The button toggles, so it is tapped only when its state differs from what was asked.
        if (remember != loginForm(edition).isRemembered()) {
            ASSERT_TRUE(driver().tapView(*loginForm(edition).rememberButton()));
        }
    }

    // Each login that succeeds opens a new home, which asks for its vehicles and types.
    bool tapLogin() {
        // Answered in advance, because a successful login builds a home that sends its requests at
        // once.
        harness.answerHomeRequests();
        return driver().tapText("登录");
    }

    void logIn(Edition edition, const std::string& account, bool remember = false) {
        harness.answer(pathOf(edition), welcomeOf(edition));
        enter(edition, account, "abc123", remember);
        ASSERT_TRUE(tapLogin());
    }

    bool busy() { return driver().isBusyIndicatorShown(); }
    // Moves the driver's clock on far enough that shown toasts go away between cases.
    void clearToasts() { driver().advance(5); }

    uitest::AppDriver& driver() { return harness.driver(); }

    testsupport::AppHarness harness;
};

}  // namespace account_test
