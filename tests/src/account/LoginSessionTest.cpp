/*
 * Tests what a login leaves behind, for both editions: the stored defaults, the shared session
 * held by the app delegate, and the window's root. It also checks what refusals and failures leave
 * untouched. Each test drives the login screen through LoginTest's helpers: the harness scripts
 * the answer, enter fills the chosen form and tapLogin sends it. The disk tests wrap an enterprise
 * login in StoppingDisk or FullDisk and then read the defaults back through a reset standard
 * instance, to see what a new run would find.
 */
#include "account/LoginViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "LoginTest.h"
#include "account/LeftViewController.h"
#include "account/MenuController.h"
#include "app/Session.h"
#include "booking_enterprise/RootViewController.h"
#include "booking_personal/MainRootController.h"
#include "foundation/LogCapture.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "support/DiskFaults.h"
#include "ui/SideMenuController.h"

namespace {

using namespace account_test;

// What a login leaves behind: the remembered account, the session holder, the home at the root.
class LoginSessionTest : public LoginTest {};

// Successful logins.

TEST_F(LoginSessionTest, AnEnterpriseLoginKeepsTheSessionAndShowsTheEnterpriseHome) {
    // The screen is captured before logging in, so its sideViewController and nav can be compared
    // with the window afterwards.
    auto screen = login();
    logIn(Edition::Enterprise, "13800000001", true);

    auto& defaults = foundation::UserDefaults::standard();
    // The welcome carries LR_ID as the number 41, and it is stored as the text "41".
    EXPECT_EQ(defaults.text("LR_ID"), "41");
    EXPECT_TRUE(defaults.boolean("state"));
    EXPECT_EQ(defaults.text("mobile"), "13800000001");
    EXPECT_EQ(defaults.text("password"), "abc123");
    // Only the unsuffixed enterprise keys are written; the personal ones stay absent.
    EXPECT_FALSE(defaults.hasKey("statepu"));
    EXPECT_FALSE(defaults.hasKey("mobilepu"));

    auto session = harness.delegate();
    ASSERT_TRUE(session->user);
    EXPECT_EQ(session->user->C_ID, 7);
    EXPECT_EQ(session->user->C_NAME, "张伟");
    // B_ID arrives as the text "12" and is kept as text, while C_ID 7 is kept as a number.
    EXPECT_EQ(session->user->B_ID, "12");
    EXPECT_EQ(session->user->C_WHETHERAPPROVAL, 1);
    ASSERT_TRUE(session->brnussModel);
    EXPECT_EQ(session->brnussModel->B_SHORTNAME, "华信");
    EXPECT_EQ(session->brnussModel->BD_NAME, "市场部");
    // An enterprise login fills only the enterprise models.
    EXPECT_FALSE(session->userPersonModel);

    // The home inside the side-menu container is the window's root; the login screen keeps both.
    auto container = std::dynamic_pointer_cast<ui::SideMenuController>(driver().windowRoot());
    ASSERT_TRUE(container);
    EXPECT_EQ(container, screen->sideViewController);
    ASSERT_TRUE(screen->nav);
    EXPECT_EQ(container->contentViewController(), screen->nav);
    EXPECT_TRUE(std::dynamic_pointer_cast<booking_enterprise::RootViewController>(
        screen->nav->viewControllers().front()));
    EXPECT_TRUE(std::dynamic_pointer_cast<account::LeftViewController>(
        container->leftMenuViewController()));
    EXPECT_FALSE(busy());
    // The delegate still holds the same login screen after the home replaces the window's root.
    EXPECT_EQ(session->loginview, screen);
}

// The login answer is logged for debugging, but the enterprise answer carries the password's
// digest, which the service accepts as the password itself.
TEST_F(LoginSessionTest, TheLoggedLoginAnswerNeverCarriesThePasswordOrItsDigest) {
    const std::string digest = "e99a18c428cb38d5f260853678922e03";  // of "abc123"
    // Both editions are covered, each starting from a fresh login screen.
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        SCOPED_TRACE(edition == Edition::Enterprise ? "enterprise" : "personal");
        harness.delegate()->returnToLogin(driver().window());
        driver().settle();
        // Capture starts here, so only lines written by this login are examined.
        foundation::LogCapture log;
        auto answer = nlohmann::json::parse(welcomeOf(edition));
        // The welcome is edited so that the digest sits in each edition's own password field of
        // the answer.
        if (edition == Edition::Enterprise) {
            answer["Br_Customer"]["C_PASSWORD"] = digest;
        } else {
            answer["PERSONALUSER"]["PU_PASSWORD"] = digest;
        }
        harness.answer(pathOf(edition), answer.dump());
        enter(edition, "13800000001", "abc123");
        ASSERT_TRUE(tapLogin());
        driver().settle();
        // Logging still happens, so the loop below does not pass merely on an empty log.
        ASSERT_FALSE(log.lines().empty()) << "the answer is still logged";
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.find(digest), std::string::npos) << line;
            EXPECT_EQ(line.find("abc123"), std::string::npos) << line;
        }
    }
}

TEST_F(LoginSessionTest, TheDepartmentNameComesFromTheDepartmentUnlessItIsNull) {
    struct Case {
        const char* department;  // the value of "BR_BUSINESSDEPARTMENT", or none
        std::optional<std::string> expected;
    };
    // Case by case: an object with BD_NAME gives that name. Null or a missing field keeps "总部"
    // from BR_BUSINESS. An object without BD_NAME leaves no name at all.
    const Case cases[] = {
        {R"({"BD_NAME": "市场部"})", "市场部"},
        // Null or missing: the business record keeps what the mapper read.
        {"null", "总部"},
        {nullptr, "总部"},
        {R"({})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.department ? c.department : "(missing)");
        // Left unterminated on purpose, so the department field can be appended before the closing
        // braces.
        std::string customer = R"({"C_ID": 7, "BR_LOGINRECORD": {"LR_ID": "41"},
            "BR_BUSINESS": {"B_SHORTNAME": "华信", "BD_NAME": "总部"})";
        if (c.department) {
            customer += std::string(R"(, "BR_BUSINESSDEPARTMENT": )") + c.department;
        }
        // The final "}}" closes the customer object and then the outer answer.
        harness.answer(kEnterprisePath,
                       R"({"operateResult": {"Code": 1}, "Br_Customer": )" + customer + "}}");
        // Each case logs in again from a fresh screen.
        returnToLogin();
        enter(Edition::Enterprise, "13800000001", "abc123");
        ASSERT_TRUE(tapLogin());
        ASSERT_TRUE(harness.delegate()->brnussModel);
        EXPECT_EQ(harness.delegate()->brnussModel->BD_NAME, c.expected);
        EXPECT_EQ(harness.delegate()->brnussModel->B_SHORTNAME, "华信");
    }
}

TEST_F(LoginSessionTest, APersonalLoginLeavesTheEnterpriseSessionAlone) {
    logIn(Edition::Enterprise, "13800000001", true);
    // Pointers are kept so the checks below can confirm that the same objects remain, not just
    // equal ones.
    auto enterpriseUser = harness.delegate()->user;
    auto business = harness.delegate()->brnussModel;
    ASSERT_TRUE(enterpriseUser);

    returnToLogin();
    auto screen = login();
    logIn(Edition::Personal, "15900000002", true);

    auto session = harness.delegate();
    EXPECT_EQ(session->user, enterpriseUser);
    EXPECT_EQ(session->brnussModel, business);
    ASSERT_TRUE(session->userPersonModel);
    EXPECT_EQ(session->userPersonModel->PU_ID, "P-12");
    // The personal answer's lrId "88" goes into the personal model only; the stored LR_ID stays
    // "41".
    EXPECT_EQ(session->userPersonModel->lrId, "88");
    EXPECT_EQ(session->userPersonModel->PU_NAME, "王芳");

    auto& defaults = foundation::UserDefaults::standard();
    EXPECT_EQ(defaults.text("LR_ID"), "41");
    EXPECT_EQ(defaults.text("password"), "abc123");
    EXPECT_TRUE(defaults.boolean("statepu"));
    EXPECT_EQ(defaults.text("mobilepu"), "15900000002");
    EXPECT_EQ(defaults.text("passwordpu"), "abc123");

    auto container = std::dynamic_pointer_cast<ui::SideMenuController>(driver().windowRoot());
    ASSERT_TRUE(container);
    EXPECT_EQ(container, screen->sideViewController);
    EXPECT_EQ(container->contentViewController(), screen->nav);
    // A personal login builds the personal home, with MenuController as its left menu.
    EXPECT_TRUE(std::dynamic_pointer_cast<booking_personal::MainRootController>(
        screen->nav->viewControllers().front()));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<account::MenuController>(container->leftMenuViewController()));
}

TEST_F(LoginSessionTest, AnUntickedBoxForgetsTheStoredPassword) {
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        SCOPED_TRACE(nameOf(edition));
        Keys keys = keysOf(edition);
        auto& defaults = foundation::UserDefaults::standard();
        returnToLogin();
        // A first login with the box ticked stores the password under the edition's keys.
        logIn(edition, "13800000001", true);
        ASSERT_EQ(defaults.text(keys.password), "abc123");

        returnToLogin();
        // The remembered password is shown, and the person unticks the box this time.
        ASSERT_EQ(loginForm(edition).passwordField()->text(), "abc123");
        // A second login under another account, unticked: state turns false, the mobile is
        // replaced and the password key is removed.
        logIn(edition, "15900000002", false);
        EXPECT_FALSE(defaults.boolean(keys.state));
        EXPECT_EQ(defaults.text(keys.mobile), "15900000002");
        EXPECT_FALSE(defaults.hasKey(keys.password));

        returnToLogin();
        show(edition);
        // The form then shows the account but no password, and the box is unticked.
        EXPECT_FALSE(loginForm(edition).isRemembered());
        EXPECT_EQ(loginForm(edition).passwordField()->text(), "");
        EXPECT_EQ(loginForm(edition).accountField()->text(), "15900000002");
    }
}

TEST_F(LoginSessionTest, AppearingRestoresEachEditionsRememberedLogin) {
    struct Case {
        const char* name;
        std::function<void(foundation::UserDefaults&)> store;
        bool ticked;
        std::string account;
        std::string password;
    };
    // A false state hides a stored password while the mobile still shows. A true state with
    // nothing else stored ticks the box and leaves both fields empty.
    const Case cases[] = {
        {"remembered",
         [](auto& d) {
             d.setBoolean("state", true);
             d.setText("mobile", "13800000001");
             d.setText("password", "secret1");
         },
         true, "13800000001", "secret1"},
        {"not remembered, with an old password",
         [](auto& d) {
             d.setBoolean("state", false);
             d.setText("mobile", "13800000001");
             d.setText("password", "secret1");
         },
         false, "13800000001", ""},
        {"ticked without a password", [](auto& d) { d.setBoolean("state", true); }, true, "", ""},
        {"nothing stored", [](auto&) {}, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& defaults = foundation::UserDefaults::standard();
        // These keys are cleared so each case starts from only what it stores.
        for (const char* key : {"state", "mobile", "password"}) {
            defaults.remove(key);
        }
        c.store(defaults);
        // The new screen reads the defaults as it appears.
        returnToLogin();
        EXPECT_EQ(login()->rememberpassbt->isSelected(), c.ticked);
        EXPECT_EQ(login()->Accounttext->text(), c.account);
        EXPECT_EQ(login()->Passwordtext->text(), c.password);
        // The personal edition reads its own keys only.
        EXPECT_FALSE(login()->rememberpassbtPerson->isSelected());
        EXPECT_EQ(login()->AccounttextPerson->text(), "");
        EXPECT_EQ(login()->PasswordtextPerson->text(), "");
    }
}

// What a restart finds of the enterprise login.
struct Stored {
    bool state;
    std::optional<std::string> mobile;
    std::optional<std::string> password;
    std::optional<std::string> recordId;
    bool operator==(const Stored&) const = default;
};

void PrintTo(const Stored& s, std::ostream* os) {
    *os << "{" << s.state << ", " << s.mobile.value_or("(none)") << ", "
        << s.password.value_or("(none)") << ", " << s.recordId.value_or("(none)") << "}";
}

// Resetting the standard instance means the values returned are those a new run would find, not
// what this run holds in memory.
Stored storedAfterARestart() {
    foundation::UserDefaults::resetStandardForTesting();
    auto& defaults = foundation::UserDefaults::standard();
    return {defaults.boolean("state"), defaults.text("mobile"), defaults.text("password"),
            defaults.text("LR_ID")};
}

void rememberFirstAccount() {
    // The four keys are applied as one batch of changes.
    foundation::UserDefaults::standard().apply(foundation::UserDefaults::Changes()
                                                   .setBoolean("state", true)
                                                   .setText("mobile", "13800000001")
                                                   .setText("password", "111111")
                                                   .setText("LR_ID", "40"));
}

const Stored kFirstAccount{true, "13800000001", "111111", "40"};
// The login writes "41" from the welcome's LR_ID and "abc123", the password logIn types.
const Stored kSecondAccount{true, "13800000002", "abc123", "41"};

// Switching the remembered login to another account, killed after each step the disk takes: a
// restart never pairs one account with the other's password.
TEST_F(LoginSessionTest, AKillAtAnyStepOfALoginSwitchKeepsOneAccountWhole) {
    // Each pass lets the disk take one more step before stopping. The loop ends at the first pass
    // the login finished with the disk never stopping.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("steps taken: " + std::to_string(steps));
        rememberFirstAccount();
        returnToLogin();
        bool stopped = false;
        {
            // The disk fault is scoped, so it ends before storedAfterARestart reads the file back.
            testsupport::StoppingDisk disk(steps);
            logIn(Edition::Enterprise, "13800000002", true);
            stopped = disk.stopped();
        }
        Stored seen = storedAfterARestart();
        EXPECT_TRUE(seen == kFirstAccount || seen == kSecondAccount)
            << ::testing::PrintToString(seen);
        auto folder = foundation::UserDefaults::standard().file().parent_path();
        // No leftover temporary files may remain beside the defaults file after any stop.
        EXPECT_EQ(testsupport::temporaryFilesUnder(folder), std::set<std::string>{});
        if (!stopped) {
            // An uninterrupted pass must have switched fully to the second account.
            EXPECT_EQ(seen, kSecondAccount);
            break;
        }
    }
}

// The login that could not be written holds for the run, whole; a restart finds the first.
TEST_F(LoginSessionTest, WithTheDiskFullALoginGoesInAndHoldsForTheRun) {
    rememberFirstAccount();
    returnToLogin();
    testsupport::FullDisk disk;
    // The write fails, yet the login still succeeds and the home takes the window.
    logIn(Edition::Enterprise, "13800000002", true);
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::SideMenuController>(driver().windowRoot()));
    // The session guard checks this login's record, not the stored one of the first.
    EXPECT_EQ(app::Session::loginRecordId(app::Edition::Enterprise), "41");
    // Within this run the second account is what the form restores, while the file still holds the
    // first.
    returnToLogin();
    EXPECT_TRUE(login()->rememberpassbt->isSelected());
    EXPECT_EQ(login()->Accounttext->text(), "13800000002");
    EXPECT_EQ(login()->Passwordtext->text(), "abc123");
    EXPECT_EQ(storedAfterARestart(), kFirstAccount);
}

// Refusals and failures.

TEST_F(LoginSessionTest, ARefusalShowsTheServersMessageAndChangesNothing) {
    struct Case {
        Edition edition;
        const char* answer;
        const char* toast;
    };
    // The Message is shown when operateResult or PERSONALUSER carries it with Code missing or Code
    // 0, including a text "0" and an answer that also has a customer. A top-level Code, a
    // non-object answer, a null Code, or the wrong edition's shape all fall back to the
    // server-failure text.
    const Case cases[] = {
        {Edition::Enterprise, R"({"operateResult": {"Code": 0, "Message": "密码错误"}})",
         "密码错误"},
        {Edition::Enterprise,
         R"({"operateResult": {"Message": "账号已停用"}, "Br_Customer": {"C_ID": 7}})",
         "账号已停用"},
        {Edition::Enterprise, R"({"Code": 1, "Message": "错位的结果"})", "请求服务器失败"},
        {Edition::Enterprise, "[]", "请求服务器失败"},
        {Edition::Personal, R"({"PERSONALUSER": {"Code": "0", "Message": "账号不存在"}})",
         "账号不存在"},
        {Edition::Personal, R"({"PERSONALUSER": {"Code": null, "PU_ID": "P-12"}})",
         "请求服务器失败"},
        {Edition::Personal, R"({"operateResult": {"Code": 1}})", "请求服务器失败"},
    };
    auto screen = login();
    auto root = driver().windowRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        harness.answer(pathOf(c.edition), c.answer);
        // The box is ticked, so the empty defaults checked below show that nothing was stored
        // despite it.
        enter(c.edition, "13800000001", "abc123", true);
        ASSERT_TRUE(tapLogin());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_FALSE(busy());
        EXPECT_EQ(driver().windowRoot(), root);
        // No side-menu container was built.
        EXPECT_FALSE(screen->sideViewController);
        EXPECT_EQ(loginForm(c.edition).accountField()->text(), "13800000001");
        EXPECT_EQ(loginForm(c.edition).passwordField()->text(), "abc123");
        // The toast is cleared so the next case sees only its own.
        clearToasts();
    }
    auto& defaults = foundation::UserDefaults::standard();
    // None of either edition's keys were written by any refusal.
    for (const char* key :
         {"LR_ID", "state", "mobile", "password", "statepu", "mobilepu", "passwordpu"}) {
        EXPECT_FALSE(defaults.hasKey(key)) << key;
    }
    EXPECT_FALSE(harness.delegate()->user);
    EXPECT_FALSE(harness.delegate()->brnussModel);
    EXPECT_FALSE(harness.delegate()->userPersonModel);
}

TEST_F(LoginSessionTest, AFailedRequestShowsTheNetworkAlertAndKeepsTheScreen) {
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        SCOPED_TRACE(nameOf(edition));
        // The timeout is queued for the edition's login path only.
        harness.transport().enqueue(
            pathOf(edition), http::ScriptedAnswer::fail(http::Error(http::ErrorCode::TimedOut)));
        enter(edition, "13800000001", "abc123");
        ASSERT_TRUE(tapLogin());
        EXPECT_FALSE(busy());
        auto alerts = driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "网络连接错误");
        // The alert's message is the transport error's own description.
        EXPECT_EQ(alerts[0].message, http::Error(http::ErrorCode::TimedOut).description());
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        ASSERT_TRUE(driver().pressAlertButton("确定"));
        EXPECT_EQ(driver().topScreen(), login());
        // A failed request stores nothing, not even the typed mobile.
        EXPECT_FALSE(foundation::UserDefaults::standard().hasKey(keysOf(edition).mobile));
    }
}

}  // namespace
