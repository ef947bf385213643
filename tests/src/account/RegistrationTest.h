#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/InputPasswordController.h"
#include "account/LoginViewController.h"
#include "account/RegisterController.h"
#include "http/ScriptedAnswer.h"
#include "support/AppHarness.h"

namespace account_test {

// What the login screen's personal form opened the registration screen for.
enum class Purpose { Registration, Recovery };

// The application on its login screen, from which the personal form opens registration
// ("注册账号") or password recovery ("找回密码").
class RegistrationTest : public ::testing::Test {
  protected:
    static constexpr const char* kRegistrationCodePath = "PersonalUser/IdentifyingCode";
    static constexpr const char* kRecoveryCodePath = "PersonalUser/BackPassCode";
    static constexpr const char* kRegisterPath = "PersonalUser/Register";
    static constexpr const char* kResetPath = "PersonalUser/PassWordUpdatePassword";
    static constexpr const char* kPhone = "13912345678";

    void SetUp() override { harness.launch(); }

    uitest::AppDriver& driver() { return harness.driver(); }

    static const char* codePath(Purpose purpose) {
        return purpose == Purpose::Recovery ? kRecoveryCodePath : kRegistrationCodePath;
    }

    // Taps the link of the personal form and answers the screen it pushed.
    std::shared_ptr<account::RegisterController> openRegisterScreen(Purpose purpose) {
        EXPECT_TRUE(driver().tapText("个人用户登录"));
        EXPECT_TRUE(driver().tapText(purpose == Purpose::Recovery ? "找回密码" : "注册账号"));
        driver().settle();
        auto screen = std::dynamic_pointer_cast<account::RegisterController>(driver().topScreen());
        EXPECT_TRUE(screen) << "the registration screen is not on top";
        return screen;
    }

    // Taps the field found by its placeholder and types into it.
    bool typeInto(const std::string& placeholder, const std::string& text) {
        return driver().tapText(placeholder) && driver().typeText(text);
    }

    // On the registration screen: the number, a code request answered with `code`, and the code.
    void verify(const std::string& phone, Purpose purpose, const std::string& code = "123456") {
        ASSERT_TRUE(typeInto("请输入手机号码", phone));
        harness.answer(codePath(purpose), R"({"Code": )" + code + R"(, "Message": "ok"})");
        ASSERT_TRUE(driver().tapText("获取验证码"));
        driver().settle();
        ASSERT_TRUE(typeInto("请输入手机验证码", code));
    }

    // Registration or recovery up to the password screen, with the number verified.
    std::shared_ptr<account::InputPasswordController> openPasswordScreen(Purpose purpose) {
        openRegisterScreen(purpose);
        verify(kPhone, purpose);
        EXPECT_TRUE(driver().tapText("下一步"));
        driver().settle();
        auto screen =
            std::dynamic_pointer_cast<account::InputPasswordController>(driver().topScreen());
        EXPECT_TRUE(screen) << "the password screen is not on top";
        return screen;
    }

    // Lets every toast run out, so that the next check sees only new ones.
    void letToastsGo() {
        driver().advance(3.5);
        ASSERT_TRUE(driver().toasts().empty());
    }

    bool progressShownOver(ui::View& view) { return driver().isProgressShownOn(view); }

    void failNext(const std::string& path, http::ErrorCode code = http::ErrorCode::CannotConnect) {
        harness.transport().enqueue(path, http::ScriptedAnswer::fail(http::Error(code)));
    }

    testsupport::AppHarness harness;
};

}  // namespace account_test
