/*
 * Tests the password change screen for both editions. The confirm button checks the three fields
 * in a fixed order and shows a toast for the first failure. Only when all pass, and the session
 * holds the edition's id, does it post that id with the MD5 digests of the old and new passwords,
 * covering the screen with a progress indicator. Success forgets that edition's remembered
 * password, unticks its box and makes a new login screen the window's root; refusals and failures
 * change nothing and say why. Remembered logins live in user defaults under one set of keys per
 * edition.
 */
#include "account/ChangeViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginViewController.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"
#include "support/DiskFaults.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace {

constexpr const char* kEnterprisePath = "Customer/UpdatePassword";
constexpr const char* kPersonalPath = "PersonalUser/UpdatePassword";
// The toast for a missing session or id, in either edition.
constexpr const char* kNoUserMessage = "未获取到用户信息，请重新登录";

// MD5 digests of the passwords the tests type.
constexpr const char* kOldDigest = "6eb30752bbe575d1ca15282bffac840f";  // "oldpass1"

enum class Edition { Enterprise, Personal };

const char* pathOf(Edition edition) {
    return edition == Edition::Enterprise ? kEnterprisePath : kPersonalPath;
}

// Both editions' remembered logins, as two earlier logins with the box ticked leave them.
void rememberBothEditions() {
    // Enterprise keys are state, mobile and password; the personal keys end in pu.
    auto& defaults = foundation::UserDefaults::standard();
    defaults.setBoolean("state", true);
    defaults.setText("mobile", "13800000001");
    defaults.setText("password", "entpass1");
    defaults.setBoolean("statepu", true);
    defaults.setText("mobilepu", "15900000002");
    defaults.setText("passwordpu", "perpass1");
}

// One edition's remembered login: the box, the account and the password, with an absent password
// read as nullopt.
struct Remembered {
    bool state;
    std::optional<std::string> mobile;
    std::optional<std::string> password;
    bool operator==(const Remembered&) const = default;
};

void PrintTo(const Remembered& r, std::ostream* os) {
    *os << "{" << r.state << ", " << r.mobile.value_or("(none)") << ", "
        << r.password.value_or("(none)") << "}";
}

// Reads through the current defaults, so after a reset it shows what a restart would read.
Remembered remembered(Edition edition) {
    auto& defaults = foundation::UserDefaults::standard();
    bool enterprise = edition == Edition::Enterprise;
    return {defaults.boolean(enterprise ? "state" : "statepu"),
            defaults.text(enterprise ? "mobile" : "mobilepu"),
            defaults.text(enterprise ? "password" : "passwordpu")};
}

// A session of both editions with the password change pushed onto a home stack inside the
// side-menu container, as the information screens open it.
class ChangeViewControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        // The login screen made at launch; later checks compare against it to tell whether a new
        // one was made.
        firstLogin = harness.delegate()->loginview;
        giveSession();
        rememberBothEditions();
    }

    // Both editions logged in during this run.
    void giveSession() {
        auto user = std::make_shared<models::User>();
        // Enterprise id 7 and personal id P-12 are what the change requests must carry.
        user->C_ID = 7;
        harness.delegate()->user = user;
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "P-12";
        harness.delegate()->userPersonModel = person;
    }

    void open(Edition edition) {
        screen = account::ChangeViewController::create();
        // true selects the personal edition, false the enterprise one.
        screen->changePasswordType = edition == Edition::Personal;
        home = ui::NavigationController::create(ui::ViewController::create());
        // A fresh container becomes the window's root on each call, so each open starts from a
        // home stack of one screen.
        container = ui::SideMenuController::create(home, ui::ViewController::create());
        driver().window().setRootViewController(container);
        driver().settle();
        home->push(screen, true);
        driver().settle();
    }

    // Types into the three fields as a person would, replacing what they held.
    void fill(const std::string& old, const std::string& fresh, const std::string& repeat) {
        typeInto(*screen->oldtextfield, old);
        typeInto(*screen->newtextfield, fresh);
        typeInto(*screen->releattextfield, repeat);
        driver().pressReturn();
    }

    void typeInto(ui::TextField& field, const std::string& text) {
        ASSERT_TRUE(driver().tapView(field));
        // Erasing first replaces any text left from an earlier case.
        driver().eraseText();
        driver().typeText(text);
    }

    bool confirm() { return driver().tapText("确定修改"); }

    // The progress indicator over the screen's view is the sign that a change is in flight.
    bool progressShown() { return driver().isProgressShownOn(*screen->view()); }

    // Lets the toasts of one case go before the next.
    void clearToasts() { driver().advance(5); }

    std::size_t sentChanges() const {
        // Both paths are counted, so a request sent to the wrong edition's path is still caught.
        return harness.requestCount(kEnterprisePath) + harness.requestCount(kPersonalPath);
    }

    uitest::AppDriver& driver() { return harness.driver(); }

    testsupport::AppHarness harness;
    std::shared_ptr<account::LoginViewController> firstLogin;
    std::shared_ptr<account::ChangeViewController> screen;
    std::shared_ptr<ui::NavigationController> home;
    std::shared_ptr<ui::SideMenuController> container;
};

TEST_F(ChangeViewControllerTest, ChecksTheFieldsInOrderAndSendsNothingUntilTheyPass) {
    open(Edition::Enterprise);
    struct Case {
        const char* old;
        const char* fresh;
        const char* repeat;
        const char* toast;
    };
    // The order is: old password present, then a new one of 6 to 8 characters, then the repeat
    // present, then the two equal; each row fails at one step. abc12 has 5 characters and
    // abc123456 has 9, just outside both bounds, and an empty old password wins over a valid new
    // one.
    const Case cases[] = {
        {"", "", "", "请输入旧密码"},
        {"", "abc123", "abc123", "请输入旧密码"},
        // An empty new password breaks the length rule; it has no message of its own.
        {"oldpass1", "", "", "密码为6到8位"},
        {"oldpass1", "abc12", "abc12", "密码为6到8位"},
        {"oldpass1", "abc123456", "abc123456", "密码为6到8位"},
        {"oldpass1", "abc123", "", "请重复输入新密码"},
        {"oldpass1", "abc123", "abc124", "两次输入的新密码不一致"},
        {"oldpass1", "abc1234", "abc123", "两次输入的新密码不一致"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.old << "/" << c.fresh << "/" << c.repeat);
        fill(c.old, c.fresh, c.repeat);
        // Nothing limits the fields while typing: the length rule is the button's.
        EXPECT_EQ(screen->newtextfield->text(), c.fresh);
        ASSERT_TRUE(confirm());
        // Exactly one toast, for the first failed rule, with nothing sent and nothing shown as
        // running.
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(sentChanges(), 0u);
        EXPECT_FALSE(progressShown());
        // The next case needs an empty toast list to compare against.
        clearToasts();
    }
}

TEST_F(ChangeViewControllerTest, SendsTheEditionsIdAndBothDigestsInOrder) {
    struct Case {
        Edition edition;
        const char* fresh;
        http::Parameters expected;
    };
    // The rows cover both editions and new passwords of 6, 7 and 8 characters. Enterprise sends
    // cId and personal sends puid, each first, then the old password's digest and the new one's.
    // newpassword is expected to be the digest of that row's new password.
    const Case cases[] = {
        {Edition::Enterprise,
         "123456",
         {{"cId", "7"},
          {"password", kOldDigest},
          {"newpassword", "e14fcd72fc01736928c70c08a0328de5"}}},
        {Edition::Personal,
         "1234567",
         {{"puid", "P-12"},
          {"password", kOldDigest},
          {"newpassword", "fce1e4229fc8b9e55d2ce54ffbd2b2df"}}},
        {Edition::Enterprise,
         "12345678",
         {{"cId", "7"},
          {"password", kOldDigest},
          {"newpassword", "254a4a79ca1f096b3712674ad1bdebda"}}},
        // Only the server can refuse a new password equal to the old one.
        {Edition::Personal,
         "oldpass1",
         {{"puid", "P-12"}, {"password", kOldDigest}, {"newpassword", kOldDigest}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fresh);
        open(c.edition);
        // Counted from before, since earlier rows have already sent to this path.
        std::size_t before = harness.requestCount(pathOf(c.edition));
        fill("oldpass1", c.fresh, c.fresh);
        ASSERT_TRUE(confirm());
        ASSERT_EQ(harness.requestCount(pathOf(c.edition)), before + 1);
        auto requests = harness.transport().requestsTo(pathOf(c.edition));
        // back() is the request this row just sent.
        EXPECT_EQ(requests.back().method(), http::Method::Post);
        EXPECT_EQ(requests.back().parameters, c.expected);
        // No answer yet: the screen waits under its progress indicator.
        EXPECT_TRUE(progressShown());
    }
    // Two rows per edition, each sending exactly once.
    EXPECT_EQ(harness.requestCount(kEnterprisePath), 2u);
    EXPECT_EQ(harness.requestCount(kPersonalPath), 2u);
}

TEST_F(ChangeViewControllerTest, SuccessForgetsOnlyThatEditionsPasswordAndReturnsToANewLogin) {
    for (Edition edition : {Edition::Enterprise, Edition::Personal}) {
        bool personal = edition == Edition::Personal;
        SCOPED_TRACE(personal ? "personal" : "enterprise");
        // Reset for each edition, since the first pass forgets one password.
        rememberBothEditions();
        auto previousLogin = harness.delegate()->loginview;
        auto previousUser = harness.delegate()->user;
        open(edition);
        harness.answer(pathOf(edition), R"({"Code": 1, "Message": "修改成功"})");
        fill("oldpass1", "abc123", "abc123");
        ASSERT_TRUE(confirm());

        const Remembered enterpriseKept{true, "13800000001", "entpass1"};
        const Remembered personalKept{true, "15900000002", "perpass1"};
        // A forgotten login keeps its account and loses only the password and the tick.
        const Remembered enterpriseForgotten{false, "13800000001", std::nullopt};
        const Remembered personalForgotten{false, "15900000002", std::nullopt};
        // Only the changed edition's entry is forgotten; the other keeps its tick and password.
        EXPECT_EQ(remembered(Edition::Enterprise), personal ? enterpriseKept : enterpriseForgotten);
        EXPECT_EQ(remembered(Edition::Personal), personal ? personalForgotten : personalKept);

        // A new login screen, registered with the session holder, is the window's root.
        auto login = harness.delegate()->loginview;
        ASSERT_TRUE(login);
        // The new login is neither the one from before this pass nor the one from launch.
        EXPECT_NE(login, previousLogin);
        EXPECT_NE(login, firstLogin);
        auto root = std::dynamic_pointer_cast<ui::NavigationController>(driver().windowRoot());
        ASSERT_TRUE(root);
        EXPECT_EQ(root->viewControllers().front(), login);
        EXPECT_FALSE(screen->isViewOnWindow());
        // The session's user object is left as it was.
        EXPECT_EQ(harness.delegate()->user, previousUser);
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"修改成功，请重新登录"});
        clearToasts();
        EXPECT_TRUE(driver().toasts().empty());
    }
}

// Killed after each step the disk takes, a restart finds the password remembered with its box
// ticked, or forgotten with the box unticked: never the box off with the old password kept.
TEST_F(ChangeViewControllerTest, AKillAtAnyStepKeepsTheRememberedPasswordOrForgetsItWhole) {
    const Remembered kept{true, "13800000001", "entpass1"};
    const Remembered forgotten{false, "13800000001", std::nullopt};
    // Each pass lets the disk take one more step before it stops. The loop ends at the first pass
    // where the disk did not stop, when the whole change was written.
    for (int steps = 0;; ++steps) {
        SCOPED_TRACE("steps taken: " + std::to_string(steps));
        rememberBothEditions();
        open(Edition::Enterprise);
        harness.answer(kEnterprisePath, R"({"Code": 1})");
        fill("oldpass1", "abc123", "abc123");
        bool stopped = false;
        {
            // The disk stops once it has taken this many steps, for the span of this block only.
            testsupport::StoppingDisk disk(steps);
            ASSERT_TRUE(confirm());
            stopped = disk.stopped();
        }
        // The reads below come after this reset, as a restart's would.
        foundation::UserDefaults::resetStandardForTesting();
        Remembered seen = remembered(Edition::Enterprise);
        // Any mix of the two, such as the tick off with entpass1 kept, fails here.
        EXPECT_TRUE(seen == kept || seen == forgotten) << ::testing::PrintToString(seen);
        clearToasts();
        if (!stopped) {
            // With no stop, the change ran to its end and the password must be forgotten.
            EXPECT_EQ(seen, forgotten);
            break;
        }
    }
}

TEST_F(ChangeViewControllerTest, TheNewLoginScreenShowsTheEditionUntickedWithItsAccount) {
    open(Edition::Personal);
    harness.answer(kPersonalPath, R"({"Code": 1})");
    fill("oldpass1", "abc123", "abc123");
    ASSERT_TRUE(confirm());

    auto login = harness.delegate()->loginview;
    ASSERT_TRUE(login && login->isViewLoaded());
    // The personal box is unticked with an empty password, but its account is still filled in.
    EXPECT_FALSE(login->rememberpassbtPerson->isSelected());
    EXPECT_EQ(login->PasswordtextPerson->text(), "");
    EXPECT_EQ(login->AccounttextPerson->text(), "15900000002");
    // The enterprise login, untouched by a personal change, still shows ticked with its password.
    EXPECT_TRUE(login->rememberpassbt->isSelected());
    EXPECT_EQ(login->Passwordtext->text(), "entpass1");

    // Nothing keeps the screen that left the window alive.
    std::weak_ptr<account::ChangeViewController> gone = screen;
    // Drops the test's own references; if the screen still lived after settling, something else
    // was holding it.
    screen.reset();
    home.reset();
    container.reset();
    driver().settle();
    EXPECT_TRUE(gone.expired());
}

TEST_F(ChangeViewControllerTest, RefusalsAndFailuresTellWhyAndChangeNothing) {
    struct Case {
        std::function<void(testsupport::AppHarness&)> script;
        std::string toast;
    };
    // Code 0 shows the Message. Code 2 with a null Message, a body that is a JSON array, and an
    // HTML body all show the generic server-failure text. A Message with no Code is shown as it
    // is, and a transport timeout shows the error's description.
    const Case cases[] = {
        {[](auto& h) { h.answer(kEnterprisePath, R"({"Code": 0, "Message": "原密码错误"})"); },
         "原密码错误"},
        {[](auto& h) { h.answer(kEnterprisePath, R"({"Code": 2, "Message": null})"); },
         "请求服务器失败"},
        {[](auto& h) { h.answer(kEnterprisePath, R"({"Message": "未知错误"})"); }, "未知错误"},
        {[](auto& h) { h.answer(kEnterprisePath, R"(["Code", 1])"); }, "请求服务器失败"},
        {[](auto& h) {
             h.transport().enqueue(kEnterprisePath,
                                   http::ScriptedAnswer::respond(200, "text/html", "<html>"));
         },
         "请求服务器失败"},
        {[](auto& h) {
             h.transport().enqueue(kEnterprisePath, http::ScriptedAnswer::fail(
                                                        http::Error(http::ErrorCode::TimedOut)));
         },
         http::Error(http::ErrorCode::TimedOut).description()},
    };
    open(Edition::Enterprise);
    // Filled once: each refusal leaves the fields as they were, which the loop checks, so every
    // case confirms the same input.
    fill("oldpass1", "abc123", "abc123");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        c.script(harness);
        ASSERT_TRUE(confirm());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_FALSE(progressShown());
        // The screen stays on top of its stack and the container stays the root, so there is no
        // move to a login.
        EXPECT_EQ(driver().windowRoot(), container);
        EXPECT_EQ(driver().topScreen(), screen);
        EXPECT_EQ(harness.delegate()->loginview, firstLogin);
        // The enterprise login stays remembered with its tick and password.
        EXPECT_EQ(remembered(Edition::Enterprise), (Remembered{true, "13800000001", "entpass1"}));
        EXPECT_EQ(screen->oldtextfield->text(), "oldpass1");
        EXPECT_EQ(screen->newtextfield->text(), "abc123");
        EXPECT_EQ(screen->releattextfield->text(), "abc123");
        clearToasts();
    }
}

TEST_F(ChangeViewControllerTest, WithoutTheUsersIdItSaysSoAndSendsNothing) {
    struct Case {
        const char* name;
        Edition edition;
        std::function<void(app::AppDelegate&)> breakSession;
    };
    // Every missing piece, even an empty PU_ID, counts as no user.
    const Case cases[] = {
        {"no enterprise user", Edition::Enterprise, [](auto& s) { s.user.reset(); }},
        {"no C_ID", Edition::Enterprise, [](auto& s) { s.user->C_ID.reset(); }},
        {"no personal user", Edition::Personal, [](auto& s) { s.userPersonModel.reset(); }},
        {"no PU_ID", Edition::Personal, [](auto& s) { s.userPersonModel->PU_ID.reset(); }},
        {"empty PU_ID", Edition::Personal, [](auto& s) { s.userPersonModel->PU_ID = ""; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores a whole session, since the last case broke part of it.
        giveSession();
        c.breakSession(*harness.delegate());
        open(c.edition);
        fill("oldpass1", "abc123", "abc123");
        ASSERT_TRUE(confirm());
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{kNoUserMessage});
        EXPECT_EQ(sentChanges(), 0u);
        EXPECT_FALSE(progressShown());
        clearToasts();
    }
}

TEST_F(ChangeViewControllerTest, ASecondTapWhileTheChangeRunsSendsNothingMore) {
    // Answers are held so that the change is still running when the second tap comes.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    open(Edition::Personal);
    harness.answer(kPersonalPath, R"({"Code": 0, "Message": "原密码错误"})");
    fill("oldpass1", "abc123", "abc123");
    ASSERT_TRUE(confirm());
    // The indicator covers the button; even a call that gets past it sends nothing.
    EXPECT_FALSE(confirm());
    screen->changeClick();
    ASSERT_EQ(harness.requestCount(kPersonalPath), 1u);

    // Delivering the refusal ends the run and takes the indicator away.
    harness.transport().deliverAll();
    driver().settle();
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"原密码错误"});
    // Answered: the next tap may try again.
    ASSERT_TRUE(confirm());
    EXPECT_EQ(harness.requestCount(kPersonalPath), 2u);
}

TEST_F(ChangeViewControllerTest, TheBarShowsTheTitleAndBackPopsTheScreen) {
    open(Edition::Enterprise);
    EXPECT_EQ(screen->navigationItem()->title(), "修改密码");
    // Labels, placeholders and the button text must all show on the screen.
    for (const char* text : {"旧密码", "新密码", "重复密码", "请输入旧密码", "请输入新密码",
                             "请再次输入新密码", "确定修改"}) {
        EXPECT_TRUE(driver().isTextVisible(text)) << text;
    }
    for (const auto& field :
         {screen->oldtextfield, screen->newtextfield, screen->releattextfield}) {
        // Each field hides what is typed.
        EXPECT_TRUE(field->isSecureTextEntry());
    }
    ASSERT_TRUE(driver().back());
    // Back leaves only the root screen on the home stack, and no change is sent.
    EXPECT_EQ(home->viewControllers().size(), 1u);
    EXPECT_EQ(sentChanges(), 0u);
}

TEST_F(ChangeViewControllerTest, TheReturnKeyEndsEditing) {
    open(Edition::Enterprise);
    for (const auto& field :
         {screen->oldtextfield, screen->newtextfield, screen->releattextfield}) {
        // Return must take each field out of editing, one after another.
        ASSERT_TRUE(driver().tapView(*field));
        ASSERT_TRUE(field->isFirstResponder());
        ASSERT_TRUE(driver().pressReturn());
        EXPECT_FALSE(field->isFirstResponder());
    }
}

}  // namespace
