// Registration and password recovery with SMS codes: the codes as the app reads them, the
// refusals, and the passwords sent in plain text that work at the next login as digests.

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

constexpr const char* kNewPhone = "13712345678";

class RegistrationTest : public ServiceFixture {
  protected:
    // The password is sent in plain text, unlike the login helpers, which send its MD5 digest.
    nlohmann::json registerUser(const std::string& phone, const std::string& password) {
        return post("PersonalUser/Register", {{"PU_PHONE", phone}, {"PU_PASSWORD", password}}).json;
    }

    nlohmann::json resetPassword(const std::string& phone, const std::string& password) {
        return get("PersonalUser/PassWordUpdatePassword",
                   {{"phone", phone}, {"newpassword", password}})
            .json;
    }

    // Yields "Code" inside "PERSONALUSER": 1 for an accepted login and 0 for a refused one, as
    // these tests use it.
    int personalLoginCode(const std::string& phone, const std::string& password) {
        return loginPersonal(phone, password)["PERSONALUSER"]["Code"].get<int>();
    }
};

TEST_F(RegistrationTest, ACodeRequestAnswersTheCodeAsCodeAndTheHookReadsIt) {
    // The app reads the SMS code from the "Code" field itself, so with the fixture's fixed code
    // this is exactly kSmsCode; the _sms hook then reports the last code sent to that phone.
    nlohmann::json registration = get("PersonalUser/IdentifyingCode", {{"phone", kNewPhone}}).json;
    EXPECT_EQ(registration["Code"], kSmsCode);
    EXPECT_FALSE(registration["Message"].get<std::string>().empty());
    EXPECT_EQ(get("_sms", {{"phone", kNewPhone}}).json,
              (nlohmann::json{{"phone", kNewPhone}, {"code", kSmsCode}}));

    nlohmann::json recovery = get("PersonalUser/BackPassCode", {{"phone", kPersonalPhone}}).json;
    EXPECT_EQ(recovery["Code"], kSmsCode);
}

TEST_F(RegistrationTest, WithoutAFixedCodeCodesAreSixRandomDigitsReadableThroughTheHook) {
    // The service is restarted without a fixed code, so each request draws a fresh code; five
    // draws each have to fall within 100000 to 999999 and match what the hook reports.
    startService(std::nullopt);
    for (int i = 0; i < 5; ++i) {
        int code = get("PersonalUser/IdentifyingCode", {{"phone", kNewPhone}}).json["Code"];
        EXPECT_GE(code, 100000);
        EXPECT_LE(code, 999999);
        EXPECT_EQ(get("_sms", {{"phone", kNewPhone}}).json["code"], code);
    }
}

TEST_F(RegistrationTest, CodeRequestsAreRefusedWithACodeOfTenOrLess) {
    struct Case {
        const char* path;
        const char* phone;
        const char* message;
    };
    // The cases are: an already registered phone asking for a registration code, an unknown phone
    // asking for a recovery code, ten digits, twelve digits, a first digit other than 1, a letter,
    // and an empty phone.
    const Case cases[] = {
        {"PersonalUser/IdentifyingCode", kPersonalPhone, "该手机号已注册"},
        {"PersonalUser/BackPassCode", kNewPhone, "该手机号未注册"},
        {"PersonalUser/IdentifyingCode", "1371234567", "手机号格式不正确"},
        {"PersonalUser/IdentifyingCode", "137123456789", "手机号格式不正确"},
        {"PersonalUser/IdentifyingCode", "23712345678", "手机号格式不正确"},
        {"PersonalUser/BackPassCode", "1390000000a", "手机号格式不正确"},
        {"PersonalUser/BackPassCode", "", "手机号格式不正确"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.phone);
        nlohmann::json answer = get(c.path, {{"phone", c.phone}}).json;
        // A refusal's Code is at most 10, so it can never be mistaken for a six-digit code; the
        // hook's Code of 0 shows that no code was stored for that phone.
        EXPECT_LE(answer["Code"].get<int>(), 10);
        EXPECT_EQ(answer["Message"], c.message);
        EXPECT_EQ(get("_sms", {{"phone", c.phone}}).json["Code"], 0);
    }
}

TEST_F(RegistrationTest, ARegisteredUserLogsInWithTheDigestOfThePlainPassword) {
    // Registration sends "secret7" in plain text, while loginPersonal sends md5("secret7"); the
    // login succeeds only if the service compares the digest of the stored password.
    nlohmann::json answer = registerUser(kNewPhone, "secret7");
    EXPECT_EQ(answer["Code"], 1);

    nlohmann::json user = loginPersonal(kNewPhone, "secret7")["PERSONALUSER"];
    EXPECT_EQ(user["Code"], 1);
    EXPECT_EQ(user["PU_PHONE"], kNewPhone);
    EXPECT_EQ(user["PU_ID"], 3);  // after the two demo users
    // Fields that registration does not set come back as null, not as empty strings.
    EXPECT_TRUE(user["PU_NAME"].is_null());
    EXPECT_TRUE(user["PU_SEX"].is_null());

    // A new user's order statistics start at zero.
    nlohmann::json figures = get("PersonalOrder/GetOrderStatisticById", {{"puid", "3"}}).json;
    EXPECT_EQ(figures["UserBalance"], 0);
    EXPECT_EQ(figures["UserNotUsed"], 0);
    // The phone is taken now.
    EXPECT_EQ(get("PersonalUser/IdentifyingCode", {{"phone", kNewPhone}}).json["Code"], 0);
}

TEST_F(RegistrationTest, RefusedRegistrationsCreateNoUser) {
    struct Case {
        const char* phone;
        const char* password;
        const char* message;
    };
    // Passwords of 5 and 21 characters are refused, which bounds the accepted length to 6 through
    // 20; the last case registers a phone that is already taken.
    const Case cases[] = {
        {kNewPhone, "12345", "密码长度应为6到20位"},
        {kNewPhone, "123456789012345678901", "密码长度应为6到20位"},
        {"1371234567", "123456", "手机号格式不正确"},
        {kPersonalPhone, "123456", "该手机号已注册"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        nlohmann::json answer = registerUser(c.phone, c.password);
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_EQ(answer["Message"], c.message);
    }
    // These checks confirm that no refusal left anything behind: the first case's phone cannot log
    // in, user 3 does not exist, and the existing user still has its demo password.
    EXPECT_EQ(personalLoginCode(kNewPhone, "12345"), 0);
    EXPECT_EQ(get("PersonalUser/UserInfo", {{"puid", "3"}}).json["Code"], 0);
    EXPECT_EQ(personalLoginCode(kPersonalPhone, kDemoPassword), 1);
}

TEST_F(RegistrationTest, AResetPasswordWorksAtTheNextLogin) {
    // The reset takes the new password in plain text; afterwards the new password logs in and the
    // old demo password is refused.
    EXPECT_EQ(resetPassword(kPersonalPhone, "reset99")["Code"], 1);
    EXPECT_EQ(personalLoginCode(kPersonalPhone, "reset99"), 1);
    EXPECT_EQ(personalLoginCode(kPersonalPhone, kDemoPassword), 0);
}

TEST_F(RegistrationTest, RefusedResetsLeaveThePasswordAsItWas) {
    // Both an unknown phone and a three-character password are refused; the demo password still
    // working afterwards shows that neither refusal changed anything.
    nlohmann::json unknown = resetPassword(kNewPhone, "reset99");
    EXPECT_EQ(unknown["Code"], 0);
    EXPECT_EQ(unknown["Message"], "该手机号未注册");
    nlohmann::json tooShort = resetPassword(kPersonalPhone, "abc");
    EXPECT_EQ(tooShort["Code"], 0);
    EXPECT_EQ(tooShort["Message"], "密码长度应为6到20位");
    EXPECT_EQ(personalLoginCode(kPersonalPhone, kDemoPassword), 1);
}

}  // namespace
}  // namespace servicetest
