/*
 * Tests the password screen reached by registration or recovery. It checks that both fields must
 * hold at least six characters and match before any finishing request is sent, and that each field
 * stops at fifteen UTF-16 units. It also checks that a success sends the phone and the plain
 * password and returns to the login screen alone, and that refusals and failed requests appear as
 * toasts while the screen stays. `open` reaches the screen for a purpose, `submit` clears and
 * fills both fields and taps the start button, and `kFinishes` lets one test body cover both
 * purposes.
 */
#include "account/InputPasswordController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistrationTest.h"
#include "foundation/LogCapture.h"
#include "ui/NavigationItem.h"

namespace {

using account_test::Purpose;
using account_test::RegistrationTest;

class InputPasswordControllerTest : public RegistrationTest {
  protected:
    // The request that finishes each purpose, with its keys and method.
    struct Finish {
        Purpose purpose;
        const char* path;
        http::Method method;
        const char* phoneKey;
        const char* passwordKey;
    };
    // Registration posts with the PU_ keys; recovery uses a GET with "phone" and "newpassword".
    // Tests loop over both rows.
    static constexpr Finish kFinishes[] = {
        {Purpose::Registration, kRegisterPath, http::Method::Post, "PU_PHONE", "PU_PASSWORD"},
        {Purpose::Recovery, kResetPath, http::Method::Get, "phone", "newpassword"},
    };

    void open(Purpose purpose) {
        screen = openPasswordScreen(purpose);
        ASSERT_TRUE(screen);
        // Clears the toasts left over from reaching the screen, so the first case's expected toast
        // list holds only its own message.
        letToastsGo();
    }

    // Types both passwords and taps "开始使用".
    void submit(const std::string& first, const std::string& second) {
        // The fields are emptied directly rather than by erasing, so text from an earlier case
        // never joins the new text, and an empty argument leaves its field empty.
        screen->Password->setText("");
        screen->TwoPassword->setText("");
        if (!first.empty()) {
            ASSERT_TRUE(typeInto("请输入您的密码", first));
        }
        if (!second.empty()) {
            ASSERT_TRUE(typeInto("请再次输入您的密码", second));
        }
        ASSERT_TRUE(driver().tapText("开始使用"));
        driver().settle();
    }

    // Summed over both paths, so a zero proves that neither purpose's finishing request went out.
    std::size_t finishingRequests() {
        return harness.requestCount(kRegisterPath) + harness.requestCount(kResetPath);
    }

    std::shared_ptr<account::InputPasswordController> screen;
};

TEST_F(InputPasswordControllerTest, PasswordsMustBeSixCharactersAndAlike) {
    open(Purpose::Registration);
    EXPECT_EQ(screen->navigationItem()->title(), "输入密码");
    struct Case {
        const char* first;
        const char* second;
        const char* toast;
    };
    const Case cases[] = {
        {"", "", "请输入6位以上的密码"},
        {"12345", "123456", "请输入6位以上的密码"},
        {"123456", "12345", "请输入6位以上的密码"},
        // Five characters of two UTF-16 units each are still five characters too few.
        {"密码密码密", "密码密码密", "请输入6位以上的密码"},
        {"123456", "1234567", "两次输入的新密码不一致"},
        {"abcdef", "ABCDEF", "两次输入的新密码不一致"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " / " << c.second);
        submit(c.first, c.second);
        // Exactly one toast is expected per case; `letToastsGo` below lets it expire so it doesn't
        // leak into the next case.
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(driver().topScreen(), screen);
        letToastsGo();
    }
    EXPECT_EQ(finishingRequests(), 0u);
}

TEST_F(InputPasswordControllerTest, TheNewPasswordFieldsStopAtFifteenUnits) {
    open(Purpose::Registration);
    for (const char* placeholder : {"请输入您的密码", "请再次输入您的密码"}) {
        SCOPED_TRACE(placeholder);
        ASSERT_TRUE(typeInto(placeholder, "abcdefghijklmnopq"));
        auto& field =
            placeholder == std::string("请输入您的密码") ? *screen->Password : *screen->TwoPassword;
        EXPECT_EQ(field.text(), "abcdefghijklmno");
        // Seventeen letters were typed and fifteen kept; erasing two leaves thirteen, so two units
        // are free.
        ASSERT_TRUE(driver().eraseText(2));
        EXPECT_EQ(field.text(), "abcdefghijklm");
        // A character of two UTF-16 units fits in two free units, not in one.
        ASSERT_TRUE(driver().typeText("x😀"));
        // The "x" takes one of the two free units, leaving one, so the two-unit emoji is dropped
        // whole rather than split.
        EXPECT_EQ(field.text(), "abcdefghijklmx");
        ASSERT_TRUE(driver().eraseText(1));
        // With the "x" erased, two units are free again, so the emoji fits and the field reaches
        // exactly fifteen units.
        ASSERT_TRUE(driver().typeText("😀"));
        EXPECT_EQ(field.text(), "abcdefghijklm😀");
    }
}

TEST_F(InputPasswordControllerTest, SuccessSendsThePlainPasswordAndReturnsToLogin) {
    for (const auto& finish : kFinishes) {
        SCOPED_TRACE(finish.path);
        open(finish.purpose);
        // Holding answers until `deliverAll` lets the test see the progress indicator while the
        // request is in flight. Delivery is set back to Immediate at the end of each pass.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        harness.answer(finish.path, R"({"Code": 1, "Message": "操作成功"})");
        submit("secret7", "secret7");

        auto requests = harness.transport().requestsTo(finish.path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method(), finish.method);
        EXPECT_EQ(requests[0].request.effect, http::Effect::Changes);
        EXPECT_EQ(requests[0].parameters,
                  (http::Parameters{{finish.phoneKey, kPhone}, {finish.passwordKey, "secret7"}}));
        EXPECT_TRUE(progressShownOver(*screen->view()));
        EXPECT_FALSE(driver().isTextVisible("开始使用")) << "the indicator covers the screen";

        harness.transport().deliverAll();
        driver().settle();
        EXPECT_FALSE(progressShownOver(*screen->view()));
        ASSERT_EQ(driver().navigationStack().size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<account::LoginViewController>(driver().topScreen()));
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"操作成功"});

        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
    }
}

TEST_F(InputPasswordControllerTest, TheAnswerIsLoggedUnderItsPurpose) {
    struct Case {
        Purpose purpose;
        const char* path;
        const char* line;
    };
    const Case cases[] = {
        {Purpose::Registration, kRegisterPath, R"(注册信息 ＝ {"Code":1,"Message":"注册成功"})"},
        {Purpose::Recovery, kResetPath, R"(修改密码 ＝ {"Code":1,"Message":"注册成功"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        open(c.purpose);
        harness.answer(c.path, R"({"Code": 1, "Message": "注册成功"})");
        // The capture starts just before submitting, so the expected line must come from handling
        // this answer.
        foundation::LogCapture log;
        submit("secret7", "secret7");
        EXPECT_TRUE(log.contains(c.line));
    }
}

TEST_F(InputPasswordControllerTest, ARefusalIsToldOnTheScreenWhichStays) {
    struct Case {
        const char* answer;
        const char* toast;
    };
    // A Message is shown whenever it is present, even with Code 0, 2, null or missing. Without
    // one, as with a bare Code or an array body, the fixed text "请求服务器失败" is shown.
    const Case cases[] = {
        {R"({"Code": 0, "Message": "该手机号已注册"})", "该手机号已注册"},
        {R"({"Code": 2, "Message": "密码不符合要求"})", "密码不符合要求"},
        {R"({"Code": null, "Message": "服务繁忙"})", "服务繁忙"},
        {R"({"Message": "服务繁忙"})", "服务繁忙"},
        {R"({"Code": 0})", "请求服务器失败"},
        {"[]", "请求服务器失败"},
    };
    for (const auto& finish : kFinishes) {
        SCOPED_TRACE(finish.path);
        open(finish.purpose);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.answer);
            harness.answer(finish.path, c.answer);
            submit("secret7", "secret7");
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
            EXPECT_EQ(driver().topScreen(), screen);
            EXPECT_FALSE(progressShownOver(*screen->view()));
            letToastsGo();
        }
        // Two steps back leave the password and registration screens before the next purpose opens
        // them again.
        ASSERT_TRUE(driver().back());
        ASSERT_TRUE(driver().back());
    }
}

TEST_F(InputPasswordControllerTest, AFailedRequestIsToldOnTheScreenWhichStays) {
    for (const auto& finish : kFinishes) {
        SCOPED_TRACE(finish.path);
        open(finish.purpose);
        failNext(finish.path, http::ErrorCode::TimedOut);
        submit("secret7", "secret7");
        EXPECT_EQ(driver().toasts(),
                  std::vector<std::string>{http::Error(http::ErrorCode::TimedOut).description()});
        // A transport failure is told only as a toast carrying the error's description, never as
        // an alert.
        EXPECT_TRUE(driver().alerts().empty());
        EXPECT_EQ(driver().topScreen(), screen);
        EXPECT_FALSE(progressShownOver(*screen->view()));
        letToastsGo();

        // The person can try again.
        harness.answer(finish.path, R"({"Code": 1, "Message": "ok"})");
        ASSERT_TRUE(driver().tapText("开始使用"));
        driver().settle();
        // The fields still hold "secret7", so tapping again resends, and this time the success
        // leaves only the login screen on the stack.
        EXPECT_EQ(driver().navigationStack().size(), 1u);
    }
}

TEST_F(InputPasswordControllerTest, SuccessAfterGoingBackStillReturnsToLogin) {
    open(Purpose::Registration);
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kRegisterPath, R"({"Code": 1, "Message": "注册成功"})");
    submit("secret7", "secret7");
    // Going back while the answer is held proves that a success delivered afterwards still clears
    // the stack down to the login screen.
    ASSERT_TRUE(driver().back());
    ASSERT_TRUE(std::dynamic_pointer_cast<account::RegisterController>(driver().topScreen()));

    harness.transport().deliverAll();
    driver().settle();
    ASSERT_EQ(driver().navigationStack().size(), 1u);
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"注册成功"});
}

}  // namespace
