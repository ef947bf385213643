/*
 * Drives the registration screen from the login screen through the app driver. It checks the
 * number checks, the code request for each purpose, the countdown that rests the code button, and
 * the hand-off to the password screen. Each test opens the screen with openRegisterScreen and
 * scripts the code answer on the harness before tapping. It then settles the driver so the answer
 * arrives, and lets toasts run out between cases so each check sees only new ones. Time moves only
 * through driver().advance, which ticks the countdown a second at a time.
 */
#include "account/RegisterController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistrationTest.h"
#include "foundation/LogCapture.h"
#include "ui/NavigationItem.h"

namespace {

using account_test::Purpose;
using account_test::RegistrationTest;

// Every helper here works on `screen`, so each test must first set it from openRegisterScreen. A
// case that opens a new screen must reassign it.
class RegisterControllerTest : public RegistrationTest {
  protected:
    std::string codeButtonTitle() const { return screen->PostCodeButton->currentTitle(); }
    bool codeButtonEnabled() const { return screen->PostCodeButton->isEnabled(); }

    // Asks for a code for `phone` and answers the request with `answer`.
    void requestCode(const std::string& phone, const std::string& answer,
                     Purpose purpose = Purpose::Registration) {
        screen->TelPhonefield->setText(phone);
        // The answer is scripted before the tap because the tap sends the request. The path
        // follows the purpose, so a recovery screen must be given Purpose::Recovery or its answer
        // lands on the registration path.
        harness.answer(codePath(purpose), answer);
        ASSERT_TRUE(driver().tapText("获取验证码"));
        driver().settle();
    }

    void runOutCountdown() {
        // Moves time by the whole countdown so the button can ask again. The countdown test below
        // shows this is 120 seconds.
        driver().advance(RegisterController::kCountdownSeconds);
        ASSERT_TRUE(codeButtonEnabled());
    }

    // Fills both fields and taps "下一步".
    void next(const std::string& phone, const std::string& code) {
        screen->TelPhonefield->setText(phone);
        screen->Codefield->setText(code);
        ASSERT_TRUE(driver().tapText("下一步"));
        driver().settle();
    }

    std::shared_ptr<account::InputPasswordController> passwordScreen() {
        // Null when the top screen is not a password screen, so callers can assert on the result
        // directly.
        return std::dynamic_pointer_cast<account::InputPasswordController>(driver().topScreen());
    }

    using RegisterController = account::RegisterController;
    std::shared_ptr<RegisterController> screen;
};

TEST_F(RegisterControllerTest, EachLinkOpensItsPurposeAndBackReturnsToLogin) {
    struct Case {
        Purpose purpose;
        // Only recovery sets pushType, the flag the screen keeps for its purpose.
        bool pushType;
        const char* title;
    };
    const Case cases[] = {
        {Purpose::Registration, false, "验证手机号码"},
        {Purpose::Recovery, true, "找回密码"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        screen = openRegisterScreen(c.purpose);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->pushType, c.pushType);
        EXPECT_EQ(screen->navigationItem()->title(), c.title);
        // The stack holds the login screen and this one, so a single back lands on login for the
        // next case.
        EXPECT_EQ(driver().navigationStack().size(), 2u);
        ASSERT_TRUE(driver().back());
        EXPECT_TRUE(std::dynamic_pointer_cast<account::LoginViewController>(driver().topScreen()));
    }
}

TEST_F(RegisterControllerTest, TheCodeRequestChecksTheNumberBeforeAnythingElse) {
    screen = openRegisterScreen(Purpose::Registration);
    struct Case {
        const char* phone;
        const char* toast;
    };
    const Case cases[] = {
        {"", "电话号码不能为空"},
        {"1391234567", "请输入正确手机号"},
        {"14012345678", "请输入正确手机号"},
    };
    // The cases are an empty number, ten digits, and eleven digits beginning 140. Each is refused
    // by a toast, and the button stays enabled because no countdown starts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        screen->TelPhonefield->setText(c.phone);
        ASSERT_TRUE(driver().tapText("获取验证码"));
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_TRUE(codeButtonEnabled());
        letToastsGo();
    }
    // None of the refused numbers reached the network.
    EXPECT_EQ(harness.requestCount(kRegistrationCodePath), 0u);
}

TEST_F(RegisterControllerTest, ThePhoneFieldStopsAtElevenCharacters) {
    screen = openRegisterScreen(Purpose::Registration);
    // Of the twelve digits typed, the field keeps the first eleven. After one is erased a new
    // digit fits again, so the limit is on length and not a one-off cut.
    ASSERT_TRUE(typeInto("请输入手机号码", "139123456789"));
    EXPECT_EQ(screen->TelPhonefield->text(), "13912345678");
    ASSERT_TRUE(driver().eraseText(1));
    EXPECT_EQ(screen->TelPhonefield->text(), "1391234567");
    ASSERT_TRUE(driver().typeText("9"));
    EXPECT_EQ(screen->TelPhonefield->text(), "13912345679");
    // The code field has no limit of its own.
    ASSERT_TRUE(typeInto("请输入手机验证码", "1234567890123"));
    EXPECT_EQ(screen->Codefield->text(), "1234567890123");
}

TEST_F(RegisterControllerTest, EachPurposeAsksItsOwnPathForTheNumberUnderTheBusyIndicator) {
    for (auto purpose : {Purpose::Registration, Purpose::Recovery}) {
        const char* path = codePath(purpose);
        SCOPED_TRACE(path);
        screen = openRegisterScreen(purpose);
        // OnDemand holds the answer until deliverAll, so the busy indicator can be checked while
        // the request is still out.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        requestCode(kPhone, R"({"Code": 654321, "Message": "验证码已发送"})", purpose);

        auto requests = harness.transport().requestsTo(path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method(), http::Method::Get);
        // Each sends a text message, so it goes out once per tap.
        EXPECT_EQ(requests[0].request.effect, http::Effect::Changes);
        EXPECT_EQ(requests[0].parameters, (http::Parameters{{"phone", kPhone}}));
        EXPECT_FALSE(driver().isTextVisible("下一步")) << "the busy indicator covers the screen";

        harness.transport().deliverAll();
        driver().settle();
        EXPECT_TRUE(driver().isTextVisible("下一步"));
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"验证码已发送，请耐心等待"});
        // The numeric Code 654321 is kept as the string "654321", which is what the next step
        // compares the typed code against.
        EXPECT_EQ(screen->codeString, "654321");

        // Immediate delivery is restored before going back, so the next purpose starts with
        // answers arriving at once.
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::Immediate);
        ASSERT_TRUE(driver().back());
        letToastsGo();
    }
}

TEST_F(RegisterControllerTest, TheCountdownRestsTheButtonForTwoMinutesEachTime) {
    screen = openRegisterScreen(Purpose::Registration);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        requestCode(kPhone, R"({"Code": 123456})");
        // Right after the answer the button is disabled but keeps its plain title; the seconds
        // appear only on the first tick.
        EXPECT_FALSE(codeButtonEnabled());
        EXPECT_EQ(codeButtonTitle(), "获取验证码");
        // A tap on the resting button asks for nothing.
        (void)driver().tapText("获取验证码");
        // One request per round proves the tap on the resting button added none.
        EXPECT_EQ(harness.requestCount(kRegistrationCodePath), static_cast<std::size_t>(round));

        driver().advance(1);
        // Traced: 120 seconds in all, so after 1 tick 119 are left. After 118 more ticks 1 is
        // left, and the last tick restores the title, enables the button and clears postcodeTime.
        EXPECT_EQ(codeButtonTitle(), "119s后重新获取");
        EXPECT_FALSE(codeButtonEnabled());
        driver().advance(118);
        EXPECT_EQ(codeButtonTitle(), "1s后重新获取");
        EXPECT_FALSE(codeButtonEnabled());
        driver().advance(1);
        EXPECT_EQ(codeButtonTitle(), "获取验证码");
        EXPECT_TRUE(codeButtonEnabled());
        EXPECT_FALSE(screen->postcodeTime);
    }
}

TEST_F(RegisterControllerTest, TheCountdownLogsEachSecondLeft) {
    screen = openRegisterScreen(Purpose::Registration);
    requestCode(kPhone, R"({"Code": 123456})");
    // The capture starts after the request, so only the ticks' lines are seen. Two seconds give
    // 119 and then 118 left.
    foundation::LogCapture log;
    driver().advance(2);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"验证码时间 ＝ 119", "验证码时间 ＝ 118"}));
}

// A code is taken only when it is a number above ten, sent either as a number or as a string: 10
// is refused, while 11 and "246810" are taken. Negative, null and missing codes are refusals that
// show the server's Message, and a refusal with no Message shows a fixed toast.
TEST_F(RegisterControllerTest, ACodeAboveTenIsTakenAndAnythingElseIsARefusal) {
    struct Case {
        const char* answer;
        const char* toast;
        const char* code;  // What the person must type afterwards; nullptr when nothing is taken.
    };
    const Case cases[] = {
        {R"({"Code": 10, "Message": "该手机号已注册"})", "该手机号已注册", nullptr},
        {R"({"Code": 11, "Message": "ok"})", "验证码已发送，请耐心等待", "11"},
        {R"({"Code": "246810"})", "验证码已发送，请耐心等待", "246810"},
        {R"({"Code": -5, "Message": "发送失败"})", "发送失败", nullptr},
        {R"({"Code": null, "Message": "服务繁忙"})", "服务繁忙", nullptr},
        {R"({"Message": "服务繁忙"})", "服务繁忙", nullptr},
        {R"({"Code": 0})", "请求服务器失败", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        screen = openRegisterScreen(Purpose::Registration);
        requestCode(kPhone, c.answer);
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        // The countdown runs whatever the answer.
        EXPECT_FALSE(codeButtonEnabled());
        letToastsGo();

        // When nothing was taken, "10" is typed; Next refusing it shows that the refused 10 was
        // not kept as the code.
        next(kPhone, c.code ? c.code : "10");
        if (c.code) {
            EXPECT_TRUE(passwordScreen());
            ASSERT_TRUE(driver().back());
        } else {
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{"验证码输入不正确"});
            EXPECT_EQ(driver().topScreen(), screen);
        }
        // Returns to the login screen so the next case opens a fresh registration screen.
        ASSERT_TRUE(driver().back());
        letToastsGo();
    }
}

TEST_F(RegisterControllerTest, ARefusalKeepsTheEarlierCode) {
    screen = openRegisterScreen(Purpose::Registration);
    requestCode(kPhone, R"({"Code": 135790})");
    // The first countdown must run out before the button will send a second request.
    runOutCountdown();
    requestCode(kPhone, R"({"Code": 3, "Message": "请求过于频繁"})");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"请求过于频繁"});
    // The earlier 135790 still passes after the request answered with code 3 was refused.
    next(kPhone, "135790");
    EXPECT_TRUE(passwordScreen());
}

TEST_F(RegisterControllerTest, AFailedRequestShowsTheAlertAndFreesTheButtonAtOnce) {
    screen = openRegisterScreen(Purpose::Registration);
    screen->TelPhonefield->setText(kPhone);
    // The next request to this path fails with a timeout instead of getting an answer.
    failNext(kRegistrationCodePath, http::ErrorCode::TimedOut);
    ASSERT_TRUE(driver().tapText("获取验证码"));
    driver().settle();

    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "系统错误");
    // The alert shows the error's own description, not a fixed text.
    EXPECT_EQ(alerts[0].message, http::Error(http::ErrorCode::TimedOut).description());
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
    ASSERT_TRUE(driver().pressAlertButton("确定"));
    // No code went out: the button asks again at once, not after the countdown.
    EXPECT_EQ(codeButtonTitle(), "获取验证码");
    EXPECT_TRUE(codeButtonEnabled());
    EXPECT_TRUE(driver().isTextVisible("下一步")) << "the busy indicator is hidden again";
    harness.answer(kRegistrationCodePath, R"({"Code": 135790})");
    ASSERT_TRUE(driver().tapText("获取验证码"));
    driver().settle();
    // Two requests are counted, the failed one and this retry, and the retry's answer starts the
    // countdown.
    EXPECT_EQ(harness.requestCount(kRegistrationCodePath), 2u);
    EXPECT_FALSE(codeButtonEnabled());
}

// The checks run in this order: an empty number wins over everything, then the number's format,
// then an empty code, then the code against the kept one. With no code kept, any typed code is
// wrong.
TEST_F(RegisterControllerTest, NextChecksTheFieldsInOrder) {
    screen = openRegisterScreen(Purpose::Registration);
    struct Case {
        const char* phone;
        const char* code;
        const char* toast;
    };
    // No code has arrived yet.
    const Case before[] = {
        {"", "", "电话号码不能为空"},           {"", "123456", "电话号码不能为空"},
        {"1391234", "", "请输入正确手机号"},    {kPhone, "", "验证码不能为空"},
        {kPhone, "123456", "验证码输入不正确"},
    };
    for (const auto& c : before) {
        SCOPED_TRACE(testing::Message() << c.phone << " / " << c.code);
        next(c.phone, c.code);
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(driver().topScreen(), screen);
        letToastsGo();
    }
    requestCode(kPhone, R"({"Code": 123456})");
    letToastsGo();
    // 123457 differs from the kept 123456 in one digit and is still refused.
    next(kPhone, "123457");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"验证码输入不正确"});
    EXPECT_EQ(driver().topScreen(), screen);
}

// The kept code is tied to the number it was sent to. Changing the last digit of the number makes
// the same code fail, and restoring the digit makes it pass.
TEST_F(RegisterControllerTest, ACodeProvesOnlyTheNumberItWasSentTo) {
    screen = openRegisterScreen(Purpose::Registration);
    requestCode(kPhone, R"({"Code": 123456})");
    letToastsGo();

    next("13912345670", "123456");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"验证码输入不正确"});
    EXPECT_EQ(driver().topScreen(), screen);

    // Typed back to the verified number, the same code goes on.
    next(kPhone, "123456");
    auto passwords = passwordScreen();
    ASSERT_TRUE(passwords);
    EXPECT_EQ(passwords->TelPhone, kPhone);
}

TEST_F(RegisterControllerTest, ACorrectCodeHandsTheNumberAndPurposeToThePasswordScreen) {
    for (auto purpose : {Purpose::Registration, Purpose::Recovery}) {
        screen = openRegisterScreen(purpose);
        // verify types the number, answers the request with Code 482913 and then types that same
        // code.
        verify(kPhone, purpose, "482913");
        ASSERT_TRUE(driver().tapText("下一步"));
        driver().settle();
        auto passwords = passwordScreen();
        ASSERT_TRUE(passwords);
        EXPECT_EQ(passwords->TelPhone, kPhone);
        // The password screen inherits the purpose: its pushType is true only for recovery.
        EXPECT_EQ(passwords->pushType, purpose == Purpose::Recovery);
        // The stack holds the login, registration and password screens, so two backs return to
        // login for the next purpose.
        EXPECT_EQ(driver().navigationStack().size(), 3u);
        ASSERT_TRUE(driver().back());
        ASSERT_TRUE(driver().back());
    }
}

// Traced: after 10 seconds, 110 are left. While the password screen is on top the timer stops and
// the title stays at 110 through 30 more seconds. On return the time left is worked out from the
// clock, 120 − 40 = 80, so the count resumes at 80 and not at 110.
TEST_F(RegisterControllerTest, TheCountdownPausesWhileTheScreenIsAwayAndResumesOnReturn) {
    screen = openRegisterScreen(Purpose::Registration);
    verify(kPhone, Purpose::Registration);
    driver().advance(10);
    ASSERT_EQ(codeButtonTitle(), "110s后重新获取");

    ASSERT_TRUE(driver().tapText("下一步"));
    ASSERT_TRUE(passwordScreen());
    EXPECT_FALSE(screen->postcodeTime);
    driver().advance(30);
    EXPECT_EQ(codeButtonTitle(), "110s后重新获取");
    EXPECT_FALSE(codeButtonEnabled());

    // Back again, the button shows what is left of the two minutes and rests until they are over.
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(codeButtonTitle(), "80s后重新获取");
    driver().advance(79);
    EXPECT_EQ(codeButtonTitle(), "1s后重新获取");
    EXPECT_FALSE(codeButtonEnabled());
    driver().advance(1);
    EXPECT_EQ(codeButtonTitle(), "获取验证码");
    EXPECT_TRUE(codeButtonEnabled());
}

TEST_F(RegisterControllerTest, ACountdownThatRanOutWhileAwayEndsOnReturn) {
    screen = openRegisterScreen(Purpose::Registration);
    verify(kPhone, Purpose::Registration);
    ASSERT_TRUE(driver().tapText("下一步"));
    // 300 seconds is longer than the 120-second countdown, so nothing is left on return and the
    // button is free at once.
    driver().advance(300);
    ASSERT_TRUE(driver().back());
    EXPECT_EQ(codeButtonTitle(), "获取验证码");
    EXPECT_TRUE(codeButtonEnabled());
}

TEST_F(RegisterControllerTest, LeavingTheScreenStopsItsTimer) {
    screen = openRegisterScreen(Purpose::Registration);
    requestCode(kPhone, R"({"Code": 123456})");
    // The test drops its own reference, so only the application still holds the screen.
    std::weak_ptr<RegisterController> weak = screen;
    screen.reset();
    ASSERT_TRUE(driver().back());
    driver().advance(5);
    EXPECT_TRUE(weak.expired()) << "the countdown keeps the screen alive";
    foundation::LogCapture log;
    // Five more seconds after the screen is gone log nothing, so no tick outlives the screen.
    driver().advance(5);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
