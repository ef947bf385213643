// What both editions do alike, checked for each: login refusals in the edition's envelope, the
// password change and its effect on the next login, and the avatar upload served back under the
// path that the user info gives.

#include <gtest/gtest.h>

#include <ostream>

#include "ServiceFixture.h"
#include "service/LoopbackListener.h"

namespace servicetest {
namespace {

// One row per edition holding the request paths and the parameter and answer key names that differ
// between the two; every fixture helper reads these through GetParam(), so the same test bodies
// serve both rows of kEditions.
struct Edition {
    const char* name;
    const char* loginPath;
    const char* resultKey;  // where the login answer keeps "Code"
    const char* phone;
    // The account id used for password changes, user info and uploads; the helpers send it as
    // decimal text through std::to_string.
    long long id;
    const char* passwordPath;
    const char* passwordIdKey;
    const char* infoPath;
    const char* infoIdKey;
    // Key in the user-info answer that holds the avatar path; the tests expect JSON null there
    // before any upload.
    const char* photoKey;
    const char* uploadPath;
    const char* uploadIdKey;
};

// Test lists name a case by its edition rather than by the bytes of the record.
void PrintTo(const Edition& edition, std::ostream* os) {
    *os << edition.name;
}

// Both rows use account id 1 with their own phone; the name field becomes the test-name suffix
// through the lambda in INSTANTIATE_TEST_SUITE_P, so it has to stay a valid gtest name without
// spaces or punctuation.
const Edition kEditions[] = {
    {"Enterprise", "Customer/LoginNew", "operateResult", "13800000001", 1,
     "Customer/UpdatePassword", "cId", "Customer/UserInfo", "cId", "C_PHOTO", "Customer/SaveFile",
     "C_ID"},
    {"Personal", "PersonalUser/LoginNew", "PERSONALUSER", "13900000001", 1,
     "PersonalUser/UpdatePassword", "puid", "PersonalUser/UserInfo", "puid", "PU_PHOTO",
     "PersonalUser/SaveFile", "PU_ID"},
};

// The smallest bytes that pass for a JPEG: the start-of-image marker and an APP0 segment start.
const std::string kJpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
// Base64 text that the avatar test expects the service to turn into exactly the kJpeg bytes, since
// it compares the served body with kJpeg.
const std::string kJpegBase64 = "/9j/4AAQSkZJRgABAQAAAQABAAA=";

// Parameterised over Edition; post, get, md5 and kDemoPassword come from ServiceFixture, and each
// helper builds its request from GetParam() alone.
class AccountEditionTest : public ServiceFixture, public ::testing::WithParamInterface<Edition> {
  protected:
    // Returns only the Code inside the edition's envelope; if the answer lacks it, get<int>() on
    // the resulting null throws, which fails the test instead of yielding a default.
    int loginCode(const std::string& phone, const std::string& passwordDigest) {
        nlohmann::json answer =
            post(GetParam().loginPath, {{"Mobile", phone}, {"Password", passwordDigest}}).json;
        return answer[GetParam().resultKey]["Code"].get<int>();
    }

    // The old and new digests go under the same lower-case keys in both editions, and only the id
    // key differs; the id is taken as text so a case can name an unknown account.
    nlohmann::json changePassword(const std::string& oldDigest, const std::string& newDigest,
                                  const std::string& id) {
        return post(GetParam().passwordPath, {{GetParam().passwordIdKey, id},
                                              {"password", oldDigest},
                                              {"newpassword", newDigest}})
            .json;
    }

    // Always uploads for the edition's own account id, so the avatar checks read back the same
    // account through photo().
    nlohmann::json upload(const std::string& fileData) {
        return post(GetParam().uploadPath,
                    {{"FileData", fileData},
                     {GetParam().uploadIdKey, std::to_string(GetParam().id)}})
            .json;
    }

    nlohmann::json photo() {
        return get(GetParam().infoPath, {{GetParam().infoIdKey, std::to_string(GetParam().id)}})
            .json[GetParam().photoKey];
    }

    // Text form of the account id, for changePassword, which takes its id as a string.
    std::string id() const { return std::to_string(GetParam().id); }
};

// Every refusal must look the same, Code 0 with one fixed message and no account data, so the
// answer does not show whether the phone or the password was wrong.
TEST_P(AccountEditionTest, LoginRefusalsComeInTheEditionsEnvelope) {
    struct Case {
        const char* what;
        std::string phone;
        std::string password;
    };
    // The third case sends the right password undigested: login compares MD5 digests, so the plain
    // text has to fail too.
    const Case cases[] = {
        {"wrong password", GetParam().phone, md5("000000")},
        {"unknown phone", "13712345678", md5(kDemoPassword)},
        {"plain password instead of its digest", GetParam().phone, kDemoPassword},
        {"empty password", GetParam().phone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json answer =
            post(GetParam().loginPath, {{"Mobile", c.phone}, {"Password", c.password}}).json;
        EXPECT_EQ(answer[GetParam().resultKey]["Code"], 0);
        EXPECT_EQ(answer[GetParam().resultKey]["Message"], "手机号或密码错误");
        // Neither a customer record at the top level nor a login-record id inside the envelope may
        // appear in a refusal.
        EXPECT_FALSE(answer.contains("Br_Customer"));
        EXPECT_FALSE(answer[GetParam().resultKey].contains("lrId"));
    }
}

TEST_P(AccountEditionTest, AChangedPasswordWorksAtTheNextLogin) {
    // Starts from the demo password; afterwards the new digest must log in (Code 1) and the old
    // one must fail (Code 0).
    nlohmann::json answer = changePassword(md5(kDemoPassword), md5("new2pass"), id());
    EXPECT_EQ(answer["Code"], 1);
    // Only a non-empty message is required on success, not a particular text.
    EXPECT_FALSE(answer["Message"].get<std::string>().empty());

    EXPECT_EQ(loginCode(GetParam().phone, md5("new2pass")), 1);
    EXPECT_EQ(loginCode(GetParam().phone, md5(kDemoPassword)), 0);
}

TEST_P(AccountEditionTest, RefusedPasswordChangesLeaveThePasswordAsItWas) {
    struct Case {
        const char* what;
        std::string oldDigest;
        std::string newDigest;
        std::string id;
        const char* message;
    };
    // The upper-case case is a well-formed digest in capitals, so it checks that the format test
    // wants lower-case hex; "77" is an id that neither edition's account uses.
    const Case cases[] = {
        {"wrong old password", md5("000000"), md5("new2pass"), id(), "旧密码不正确"},
        {"new password not digested", md5(kDemoPassword), "new2pass", id(), "密码格式不正确"},
        {"upper-case digest", md5(kDemoPassword), "E1DB6F0379E148A24BE84916D1457BD0", id(),
         "密码格式不正确"},
        {"unknown account", md5(kDemoPassword), md5("new2pass"), "77", "用户不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json answer = changePassword(c.oldDigest, c.newDigest, c.id);
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_EQ(answer["Message"], c.message);
    }
    // After all four refusals the demo password still logs in, so none of them touched the stored
    // digest.
    EXPECT_EQ(loginCode(GetParam().phone, md5(kDemoPassword)), 1);
}

TEST_P(AccountEditionTest, AnUploadedAvatarIsServedUnderThePathOfTheUserInfo) {
    EXPECT_TRUE(photo().is_null());
    EXPECT_EQ(upload(kJpegBase64)["Code"], 1);

    std::string path = photo().get<std::string>();
    // rfind with position 0 is a starts-with check; ASSERT stops here so no request goes to an
    // unexpected path.
    ASSERT_EQ(path.rfind("UploadFile/HeadImg/", 0), 0u) << path;
    // The path is fetched exactly as the user info gives it.
    Answer image = get(path);
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.contentType, "image/jpeg");
    // Compared byte for byte with kJpeg, so what is stored and served is the decoded bytes, not
    // the Base64 text.
    EXPECT_EQ(image.body, kJpeg);

    // A new upload gets a new path, so caches show it; the old path is gone.
    EXPECT_EQ(upload(kJpegBase64)["Code"], 1);
    EXPECT_NE(photo().get<std::string>(), path);
    EXPECT_EQ(get(path).status, 404);
}

TEST_P(AccountEditionTest, UploadsThatAreNotABase64JpegAreRefused) {
    struct Case {
        const char* what;
        std::string fileData;
    };
    // A blank is outside the Base64 alphabet, so text whose plus sign arrived as a space is
    // refused rather than repaired; the PNG case is valid Base64, so it exercises the content
    // check after decoding rather than the decoder.
    const Case cases[] = {
        {"empty", ""},
        {"not Base64", "***not base64***"},
        {"unescaped plus read as a blank", "/9j/4AAQSkZJRgAB AQAAAQABAAA="},
        {"length not a multiple of four", "/9j/4AA"},
        {"padding inside", "/9j=4AAQ"},
        {"a PNG", "iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json answer = upload(c.fileData);
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer["Message"].get<std::string>().empty());
    }
    // None of the refused uploads left an avatar behind.
    EXPECT_TRUE(photo().is_null());
}

// 404 is an account id no edition has; only the message is checked, not the code.
TEST_P(AccountEditionTest, UploadsForAnUnknownAccountAreRefused) {
    nlohmann::json answer =
        post(GetParam().uploadPath, {{"FileData", kJpegBase64}, {GetParam().uploadIdKey, "404"}})
            .json;
    EXPECT_EQ(answer["Message"], "用户不存在");
}

// Names each instance by Edition::name, giving test names ending in /Enterprise and /Personal.
INSTANTIATE_TEST_SUITE_P(BothEditions, AccountEditionTest, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace servicetest
