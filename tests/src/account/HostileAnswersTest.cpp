// Every request of the account screens answered with what a broken or hostile server may send.
// Whatever comes back, the application must not crash, must stay usable, must tell the person
// where the screen tells anything, and must not let an answer it refuses change what it stores.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "HostileAnswers.h"
#include "HostileStage.h"
#include "account/LeftViewController.h"
#include "account/MenuController.h"
#include "net/ZOTAHttp.h"
#include "webimage/WebImage.h"

namespace {

using account_test::GoodAnswer;
using account_test::Hostile;
using account_test::Shape;
using account_test::Stage;

// Paths of requests that the menu screens send alongside the one under test, so a case can answer
// its neighbour well while only its own request gets the hostile answer.
constexpr const char* kGuardPath = "Customer/WhetherQuit";
constexpr const char* kLeftStatisticsPath = "Customer/GetOrderStatisticById";
constexpr const char* kMenuStatisticsPath = "PersonalOrder/GetOrderStatisticById";
constexpr const char* kCouponsPath = "PersonalOrder/GetPreferentialVolumeForApp";

// Good profile answers that bring an information screen up before a save, upload or sign-out is
// tried; unlike the profile cases' own good answers they carry no photo key.
constexpr const char* kPersonalProfile =
    R"({"PU_NAME": "陈静", "PU_PHONE": "13900000002", "PU_AGEGROUP": 4,
        "PU_MAILBOX": "cj@example.com", "PU_SEX": 2})";
constexpr const char* kEnterpriseProfile =
    R"({"C_NAME": "张伟", "C_MOBILE": "13800000001", "C_EMAIL": "zw@example.com",
        "B_SHORTNAME": "华信", "BD_NAME": "市场部"})";
// Serves as the good answer of the enterprise statistics case and as the neighbour's answer when
// the session guard is under test.
constexpr const char* kLeftStatistics =
    R"({"VH_COUNT": 3, "VHM_COUNT": 12, "VH_AMOUNT": 88.5, "VHM_AMOUNT": 420,
        "VH_CancelCount": 1, "VHM_CancelCount": 2})";
// Serves as the good answer of the personal statistics case and as the neighbour's answer when the
// coupon count is under test.
constexpr const char* kMenuStatistics =
    R"({"PU_NAME": "陈静", "PU_PHONE": "13900000002", "PU_PHOTO": "UploadFile/p31.jpg",
        "UserBalance": "128.5", "MonthAmount": "35", "OrderMoney": 260, "MonthorderCount": 2,
        "UserOrderAmount": "9", "MonthcancelOrderCount": "0", "UserCancelOrderAmount": "1",
        "MonthRealAmount": "30", "RealAmount": "250"})";
constexpr const char* kCoupons = R"({"iTotalRecords": 3, "aaData": []})";

// What the person is told when an answer cannot be used.
enum class Tells { Nothing, Message, Either };

using Step = std::function<void(Stage&)>;
using Probe = std::function<bool(Stage&)>;

// One request of the account screens and how a person makes the screen send it.
struct Request {
    const char* name;
    const char* path;
    // The answer every hostile case is made from; an empty code pointer makes the cases that need
    // a result code return none, so they are never paired with this request.
    GoodAnswer good;
    // Brings the screen up to the moment before the request; then the person's action sends it.
    Step open;
    // Run after the hostile answer is queued, so the request it sends takes that answer.
    Step send;
    // Whether the screen acted on the answer as a success; none for answers that only show data.
    Probe passed;
    // What an answer that is no readable dictionary, a dictionary of garbage, and a failed or
    // unanswered request tell the person.
    Tells onNoDictionary;
    // Either leaves unchecked whether a message appears for that shape.
    Tells onGarbage;
    Tells onFailure;
    // A text that the person can use on the screen once the answer is handled.
    const char* usable;
    // The request ends the session whatever comes back.
    bool leavesForLogin = false;
};

// A failed assertion only returns from the lambda, which is why the test wraps each step in
// ASSERT_NO_FATAL_FAILURE.
Step tap(const char* text) {
    return [text](Stage& s) { ASSERT_TRUE(s.driver().tapText(text)); };
}

// The neighbour's answer is registered before the menu is shown, so it is already in place
// whenever the menu sends that request.
Step launchWithMenu(std::function<std::shared_ptr<ui::ViewController>()> makeMenu,
                    const char* siblingPath, const char* siblingAnswer) {
    return [=](Stage& s) {
        s.launch();
        s.harness.answer(siblingPath, siblingAnswer);
        s.showMenu(makeMenu());
    };
}

// An empty view controller as the menu sends no requests of its own to compete with the one under
// test.
Step launchWithPlainMenu() {
    return [](Stage& s) {
        s.launch();
        s.showMenu(ui::ViewController::create());
    };
}

// Either update alert counts as the version check acting on the answer.
bool versionAlertShown(Stage& s) {
    for (const auto& alert : s.driver().alerts()) {
        if (alert.tag == account::LoginViewController::kAdviseUpdateAlertTag ||
            alert.tag == account::LoginViewController::kRequireUpdateAlertTag) {
            return true;
        }
    }
    return false;
}

// A login succeeded once the window's root has become the side menu controller.
bool homeShown(Stage& s) {
    return std::dynamic_pointer_cast<ui::SideMenuController>(s.driver().windowRoot()) != nullptr;
}

// Assumes the screen is the registration screen that openRegistration put there; a code kept on it
// means the answer was taken.
bool tookCode(Stage& s) {
    return std::static_pointer_cast<account::RegisterController>(s.screen)->codeString.has_value();
}

bool backOnLogin(Stage& s) {
    return std::dynamic_pointer_cast<account::LoginViewController>(s.driver().topScreen()) !=
           nullptr;
}

bool loginReplaced(Stage& s) {
    return s.loginReplaced();
}

// After an upload, the avatar no longer showing the placeholder means the answer was taken as a
// success.
bool avatarKept(Stage& s) {
    return !s.avatarShowsPlaceholder();
}

// The photo library is opened as well only for the upload cases, which pick a photo as their
// action.
template <class Screen>
Step information(const char* profilePath, const char* profile, bool andPhotoLibrary = false) {
    return [=](Stage& s) { s.openInformation<Screen>(profilePath, profile, andPhotoLibrary); };
}

std::shared_ptr<ui::ViewController> leftMenu() {
    return account::LeftViewController::create();
}

std::shared_ptr<ui::ViewController> personalMenu() {
    return account::MenuController::create();
}

// Kept in a static so each Request keeps its address for the lifetime of the process, since every
// Case holds a pointer into this vector.
const std::vector<Request>& requests() {
    using account::PersonInfoController;
    using account::PersonInfoViewController;
    using account_test::kEnterpriseProfilePath;
    using account_test::kPersonalProfilePath;
    // One letter each, so that the three telling columns of each row below stay short.
    constexpr Tells M = Tells::Message, N = Tells::Nothing, E = Tells::Either;
    static const std::vector<Request> all = {
        {"VersionCheck",
         "Order/CheckVersion",
         {R"({"result": 2, "url": "http://127.0.0.1:8093/app"})", "/result"},
         [](Stage&) {},
         [](Stage& s) {
             // The check runs at launch, so launching is the action and opening does nothing; the
             // login screen is recorded both as the screen to check and as the one a replacement
             // is measured against.
             s.harness.launch();
             s.loginBefore = s.harness.delegate()->loginview;
             s.screen = s.loginBefore;
         },
         versionAlertShown,
         N,
         N,
         N,
         "登录"},
        {"EnterpriseLogin",
         "Customer/LoginNew",
         {R"({"operateResult": {"Code": 1, "Message": "登录成功"},
              "Br_Customer": {"C_NAME": "张伟", "C_MOBILE": "13800000001", "C_ID": 7,
                  "CT_ID": "3", "B_ID": "12", "C_WHETHERAPPROVAL": 1,
                  "BR_LOGINRECORD": {"LR_ID": 42},
                  "BR_BUSINESSDEPARTMENT": {"BD_NAME": "市场部"},
                  "BR_BUSINESS": {"B_SHORTNAME": "华信", "B_BUSINESSMAN": "李总"}}})",
          "/operateResult/Code"},
         [](Stage& s) { s.fillLogin(false, "13800000001"); },
         tap("登录"),
         homeShown,
         M,
         M,
         M,
         "登录"},
        {"PersonalLogin",
         "PersonalUser/LoginNew",
         {R"({"PERSONALUSER": {"Code": 1, "Message": "登录成功", "PU_ID": "P-12",
              "PU_NAME": "王芳", "PU_PHONE": "15900000002", "lrId": "88", "PU_SEX": "女",
              "PU_AGEGROUP": "30"}})",
          "/PERSONALUSER/Code"},
         [](Stage& s) { s.fillLogin(true, "15900000002"); },
         tap("登录"),
         homeShown,
         M,
         M,
         M,
         "登录"},
        {"RegistrationCode",
         "PersonalUser/IdentifyingCode",
         {R"({"Code": 123456, "Message": "发送成功"})", "/Code"},
         [](Stage& s) { s.openRegistration("注册账号"); },
         tap("获取验证码"),
         tookCode,
         M,
         M,
         M,
         "下一步"},
        {"RecoveryCode",
         "PersonalUser/BackPassCode",
         {R"({"Code": 123456, "Message": "发送成功"})", "/Code"},
         [](Stage& s) { s.openRegistration("找回密码"); },
         tap("获取验证码"),
         tookCode,
         M,
         M,
         M,
         "下一步"},
        {"Registration",
         "PersonalUser/Register",
         {R"({"Code": 1, "Message": "注册成功"})", "/Code"},
         [](Stage& s) { s.openPasswordScreen("注册账号", "PersonalUser/IdentifyingCode"); },
         tap("开始使用"),
         backOnLogin,
         M,
         M,
         M,
         "开始使用"},
        {"PasswordReset",
         "PersonalUser/PassWordUpdatePassword",
         {R"({"Code": 1, "Message": "密码已重置"})", "/Code"},
         [](Stage& s) { s.openPasswordScreen("找回密码", "PersonalUser/BackPassCode"); },
         tap("开始使用"),
         backOnLogin,
         M,
         M,
         M,
         "开始使用"},
        {"EnterprisePasswordChange",
         "Customer/UpdatePassword",
         {R"({"Code": 1, "Message": "修改成功"})", "/Code"},
         [](Stage& s) { s.openPasswordChange(false); },
         tap("确定修改"),
         loginReplaced,
         M,
         M,
         M,
         "确定修改"},
        {"PersonalPasswordChange",
         "PersonalUser/UpdatePassword",
         {R"({"Code": 1, "Message": "修改成功"})", "/Code"},
         [](Stage& s) { s.openPasswordChange(true); },
         tap("确定修改"),
         loginReplaced,
         M,
         M,
         M,
         "确定修改"},
        {"PersonalProfile",
         kPersonalProfilePath,
         {R"({"PU_NAME": "陈静", "PU_PHONE": "13900000002", "PU_AGEGROUP": 4,
              "PU_MAILBOX": "cj@example.com", "PU_PHOTO": "UploadFile/p31.jpg", "PU_SEX": 2})",
          ""},
         launchWithPlainMenu(),
         [](Stage& s) { s.openFromMenu(PersonInfoController::create()); },
         nullptr,
         M,
         E,
         M,
         "退出登录"},
        {"PersonalProfileSave",
         "PersonalUser/UpdatePersonalUser",
         {R"({"Code": 1, "Message": "个人信息修改成功"})", "/Code"},
         information<PersonInfoController>(kPersonalProfilePath, kPersonalProfile),
         tap("修改"),
         [](Stage& s) { return s.harness.requestCount(kPersonalProfilePath) > 1; },
         M,
         M,
         M,
         "退出登录"},
        {"PersonalAvatarUpload",
         "PersonalUser/SaveFile",
         {R"({"Code": 1, "Message": "上传成功"})", "/Code"},
         information<PersonInfoController>(kPersonalProfilePath, kPersonalProfile, true),
         [](Stage& s) { s.pickPhoto(); },
         avatarKept,
         M,
         M,
         M,
         "退出登录"},
        {"PersonalSignOut",
         "PersonalUser/SignOut",
         {R"({"Code": 1, "Message": "退出成功"})", "/Code"},
         information<PersonInfoController>(kPersonalProfilePath, kPersonalProfile),
         tap("退出登录"),
         loginReplaced,
         M,
         M,
         M,
         "退出登录"},
        {"EnterpriseProfile",
         kEnterpriseProfilePath,
         {R"({"C_NAME": "张伟", "C_MOBILE": "13800000001", "C_EMAIL": "zw@example.com",
              "B_SHORTNAME": "华信", "BD_NAME": "市场部", "C_PHOTO": "UploadFile/c7.jpg"})",
          ""},
         launchWithPlainMenu(),
         [](Stage& s) { s.openFromMenu(PersonInfoViewController::create()); },
         nullptr,
         M,
         E,
         M,
         "个人信息"},
        {"EnterpriseAvatarUpload",
         "Customer/SaveFile",
         {R"({"Code": 1, "Message": "上传成功"})", "/Code"},
         information<PersonInfoViewController>(kEnterpriseProfilePath, kEnterpriseProfile, true),
         [](Stage& s) { s.pickPhoto(); },
         avatarKept,
         M,
         M,
         M,
         "退出登录"},
        {"EnterpriseLogout",
         "Driver/Logout",
         {R"({"Code": 1, "Message": "ok"})", ""},
         information<PersonInfoViewController>(kEnterpriseProfilePath, kEnterpriseProfile),
         tap("退出登录"),
         nullptr,
         N,
         N,
         N,
         "登录",
         true},
        {"EnterpriseStatistics",
         kLeftStatisticsPath,
         {kLeftStatistics, ""},
         launchWithMenu(leftMenu, kGuardPath, R"({"operateResult": {"Code": 1}})"),
         [](Stage& s) { s.openMenu(); },
         nullptr,
         M,
         E,
         M,
         "我的行程"},
        {"PersonalStatistics",
         kMenuStatisticsPath,
         {kMenuStatistics, ""},
         launchWithMenu(personalMenu, kCouponsPath, kCoupons),
         [](Stage& s) { s.openMenu(); },
         nullptr,
         M,
         E,
         M,
         "我的行程"},
        {"CouponCount",
         kCouponsPath,
         {kCoupons, ""},
         launchWithMenu(personalMenu, kMenuStatisticsPath, kMenuStatistics),
         [](Stage& s) { s.openMenu(); },
         nullptr,
         M,
         E,
         M,
         "我的行程"},
        // The guard's success is the forced return to login that "Code" 2 asks for. An answer
        // that is no JSON fails the request, which the guard reports; an array is no takeover.
        {"SessionGuard",
         kGuardPath,
         {R"({"operateResult": {"Code": 2, "Message": "已在其他设备登录"}})",
          "/operateResult/Code"},
         launchWithMenu(leftMenu, kLeftStatisticsPath, kLeftStatistics),
         [](Stage& s) { s.openMenu(); },
         loginReplaced,
         E,
         N,
         M,
         "我的行程"},
    };
    // The rows are built on the first call and the same vector is returned afterwards.
    return all;
}

// The request is shared through a pointer into the static table, while the hostile case is held by
// value.
struct Case {
    const Request* request;
    Hostile hostile;

    // Googletest uses this to print a failing parameter as a readable sentence instead of raw
    // bytes.
    friend void PrintTo(const Case& c, std::ostream* out) {
        *out << c.request->name << " answered with " << c.hostile.name;
    }
};

// Every request is paired with every hostile case that yields an answer for its good answer; for
// example, WithoutTheCode yields none for PersonalProfile, whose code pointer is empty, so that
// pair is never made.
std::vector<Case> cases() {
    std::vector<Case> all;
    auto hostile = account_test::hostileAnswers();
    for (const auto& request : requests()) {
        for (const auto& answer : hostile) {
            if (answer.answer(request.good)) {
                all.push_back({&request, answer});
            }
        }
    }
    return all;
}

// Request and hostile names are made of letters and digits only, so the joined name is a valid
// test name.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.request->name) + "_" + info.param.hostile.name;
}

// The replace handler turns invalid UTF-8 into replacement characters instead of throwing, so
// stored values taken from an InvalidUtf8 answer can still be compared as text.
std::string described(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A text that shows an answer's raw JSON to the person, or keeps it as a value.
bool looksLikeJson(const std::string& text) {
    // Only the first character is looked at, so a text such as "[1]" counts while " {" does not.
    return !text.empty() && (text.front() == '{' || text.front() == '[');
}

// Objects are walked key by key with the path added to the message; arrays and other values are
// not inspected.
void expectNoRawJson(const nlohmann::json& kept, const std::string& where) {
    if (kept.is_string()) {
        EXPECT_FALSE(looksLikeJson(kept.get<std::string>())) << where << " keeps raw JSON";
    } else if (kept.is_object()) {
        for (const auto& [key, value] : kept.items()) {
            expectNoRawJson(value, where + "/" + key);
        }
    }
}

class HostileAnswersTest : public ::testing::TestWithParam<Case> {
  protected:
    // Clearing the image cache on both sides keeps an avatar loaded by one case from hiding the
    // placeholder in the next.
    void SetUp() override { webimage::WebImage::clearCache(); }
    void TearDown() override { webimage::WebImage::clearCache(); }

    uitest::AppDriver& driver() { return stage.driver(); }
    const Request& request() const { return *GetParam().request; }
    const Hostile& hostile() const { return GetParam().hostile; }

    // A failure, including a request left unanswered until its timeout, falls through to
    // onFailure.
    Tells expectedTelling() const {
        switch (hostile().shape) {
            case Shape::NoDictionary:
                return request().onNoDictionary;
            case Shape::Garbage:
                return request().onGarbage;
            case Shape::Failure:
                break;
        }
        return request().onFailure;
    }

    // Either a toast or an alert counts as telling the person.
    bool messageShown() { return !driver().toasts().empty() || !driver().alerts().empty(); }

    // Checks the visible texts, the toasts and the alerts; an empty toast fails too, because it
    // tells the person nothing.
    void expectNothingShownIsRawJson() {
        for (const auto& text : driver().visibleTexts()) {
            EXPECT_FALSE(looksLikeJson(text)) << "shows " << text.substr(0, 80);
        }
        for (const auto& toast : driver().toasts()) {
            EXPECT_FALSE(toast.empty()) << "an empty toast";
        }
        for (const auto& alert : driver().alerts()) {
            EXPECT_FALSE(looksLikeJson(alert.message)) << "alerts " << alert.message.substr(0, 80);
        }
    }

    // Closes every alert with its first button, as a person who reads them would.
    void closeAlerts() {
        // At most ten rounds, so alerts that keep reopening cannot loop forever; after one press
        // the loop breaks because the list may have changed, and it settles before looking again.
        for (int left = 10; left > 0 && !driver().alerts().empty(); --left) {
            for (const auto& alert : driver().alerts()) {
                if (driver().pressAlertButton(alert.buttons.front())) {
                    break;
                }
            }
            driver().settle();
        }
        EXPECT_TRUE(driver().alerts().empty());
    }

    // Googletest builds a new fixture for each case, so every case starts with a fresh stage.
    Stage stage;
};

// Opens the screen, snapshots what is stored, queues the hostile answer, then sends the request,
// and checks the outcome in four parts: success, telling, navigation, and storage and usability.
TEST_P(HostileAnswersTest, NeverHurtsTheScreenOrWhatIsStored) {
    ASSERT_NO_FATAL_FAILURE(request().open(stage));
    // The snapshot is taken after opening so that only changes caused by the hostile answer are
    // compared.
    auto defaultsBefore = Stage::keptDefaults();
    auto sessionBefore = stage.keptSession();

    auto answer = hostile().answer(request().good);
    ASSERT_TRUE(answer);
    // The answer is queued before the action so it is waiting when the request goes out.
    stage.harness.transport().enqueue(request().path, *answer);
    ASSERT_NO_FATAL_FAILURE(request().send(stage));
    driver().settle();
    if (hostile().timesOut) {
        // A held answer never arrives, so the clock is moved past the client's timeout to make the
        // request end.
        driver().advance(net::ZOTAHttp::kTimeoutSeconds);
    }
    // Exactly one request proves that the hostile answer, not a retry or a neighbour, is what the
    // screen handled.
    ASSERT_EQ(stage.harness.requestCount(request().path), 1u) << "the request was not sent once";

    // A request without a probe never counts as passed.
    bool passed = request().passed && request().passed(stage);
    // Only cases whose code still reads as the good one may be taken as a success.
    EXPECT_TRUE(!passed || hostile().mayPass) << "took the answer as a success";
    Tells telling = expectedTelling();
    // Telling is checked only when the answer was refused, the session is not ended anyway, and
    // the request's row fixes the expectation.
    if (!passed && !request().leavesForLogin && telling != Tells::Either) {
        EXPECT_EQ(messageShown(), telling == Tells::Message)
            << (telling == Tells::Message ? "tells the person nothing" : "tells the person");
    }
    expectNothingShownIsRawJson();

    // A logout ends the session whatever comes back, so the window must be back on the login
    // screen's navigation.
    if (request().leavesForLogin) {
        EXPECT_TRUE(stage.loginReplaced());
        EXPECT_EQ(driver().windowRoot(),
                  stage.harness.delegate()->loginview->navigationController());
    } else if (!passed) {
        EXPECT_FALSE(stage.loginReplaced()) << "left for a new login screen";
        EXPECT_NE(stage.screen->view()->window(), nullptr) << "the screen left the window";
    }

    auto defaultsAfter = Stage::keptDefaults();
    auto sessionAfter = stage.keptSession();
    // Stored state must be unchanged only when the answer was refused, but raw JSON must never be
    // kept in either case.
    if (!passed) {
        EXPECT_EQ(described(defaultsAfter), described(defaultsBefore));
        EXPECT_EQ(described(sessionAfter), described(sessionBefore));
    }
    expectNoRawJson(defaultsAfter, "the user defaults");
    expectNoRawJson(sessionAfter, "the session");

    // Still usable: once the messages are read, nothing covers the screen.
    ASSERT_NO_FATAL_FAILURE(closeAlerts());
    stage.letToastsGo();
    EXPECT_FALSE(driver().isBusyIndicatorShown()) << "the window's indicator still spins";
    EXPECT_FALSE(driver().isProgressShownOn(*stage.screen->view())) << "an indicator still spins";
    if (!passed) {
        EXPECT_TRUE(driver().isTextVisible(request().usable))
            << request().usable << " cannot be used";
    }
}

// The case names come from caseName, so each failure names the request and the hostile answer it
// was given.
INSTANTIATE_TEST_SUITE_P(AccountScreens, HostileAnswersTest, ::testing::ValuesIn(cases()),
                         caseName);

}  // namespace
