#include "account/PersonInfoController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "SideMenuTest.h"
#include "account/ChangeViewController.h"
#include "account/LoginViewController.h"
#include "account/MenuController.h"
#include "app/HomeNavigation.h"
#include "booking_personal/MainRootController.h"
#include "foundation/LogCapture.h"
#include "net/ZOTAHttp.h"
#include "ui/FirstResponder.h"
#include "ui/Image.h"
#include "ui/ImagePickerController.h"
#include "ui/Window.h"
#include "webimage/WebImage.h"

namespace {

constexpr const char* kInfoPath = "PersonalUser/UserInfo";
constexpr const char* kSavePath = "PersonalUser/UpdatePersonalUser";
constexpr const char* kSignOutPath = "PersonalUser/SignOut";
constexpr const char* kUploadPath = "PersonalUser/SaveFile";

constexpr const char* kFullProfile = R"({"PU_NAME": "陈静", "PU_PHONE": "13900000002",
    "PU_AGEGROUP": 4, "PU_MAILBOX": "chenjing@example.com", "PU_PHOTO": null, "PU_SEX": 2})";
constexpr const char* kNullProfile = R"({"PU_NAME": null, "PU_PHONE": null, "PU_AGEGROUP": null,
    "PU_MAILBOX": null, "PU_PHOTO": null, "PU_SEX": null})";
constexpr const char* kSaved = R"({"Code": 1, "Message": "个人信息修改成功"})";

// What the screen shows of the profile.
struct Shown {
    std::string name, phone, age, email;
    bool boyChosen = false;
    bool girlChosen = false;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.name << ", " << s.phone << ", " << s.age << ", " << s.email
        << ", boy=" << s.boyChosen << ", girl=" << s.girlChosen << "}";
}

bool chosen(const ui::Button& button) {
    return button.image() && button.image()->name() == "btn_circle2";
}

class PersonInfoControllerTest : public account_test::SideMenuTest {
  protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        webimage::WebImage::clearCache();
        auto user = std::make_shared<models::UserModel>();
        user->PU_ID = "31";
        user->lrId = "77";
        harness.delegate()->userPersonModel = user;
        start(booking_personal::MainRootController::create(), account::MenuController::create());
    }

    void TearDown() override { webimage::WebImage::clearCache(); }

    // Opens a new screen as the personal menu does; `profile` answers its profile request.
    void open(const std::optional<std::string>& profile) {
        if (profile) {
            harness.answer(kInfoPath, *profile);
        }
        screen = account::PersonInfoController::create();
        app::HomeNavigation::openFromMenu(*menu, screen);
        harness.driver().settle();
    }

    Shown shown() const {
        return {screen->name->text(),      screen->tellphone->text(), screen->ageField->text(),
                screen->emailName->text(), chosen(*screen->sexboy),   chosen(*screen->sexgirl)};
    }

    // Taps "修改" with `answer` queued for the save (and `reload` for the profile asked again).
    void save(const std::string& answer, const std::optional<std::string>& reload = {}) {
        harness.answer(kSavePath, answer);
        if (reload) {
            harness.answer(kInfoPath, *reload);
        }
        ASSERT_TRUE(harness.driver().tapText("修改"));
    }

    std::optional<std::string> sent(const std::string& key) {
        auto requests = harness.transport().requestsTo(kSavePath);
        return requests.empty() ? std::nullopt : requests.back().parameter(key);
    }

    // The last save's parameters as the screen logged them: in order, with their types.
    static nlohmann::ordered_json loggedSave(const foundation::LogCapture& log) {
        auto lines = log.lines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            if (line->starts_with(R"({"PU_ID")")) {
                return nlohmann::ordered_json::parse(*line);
            }
        }
        return nullptr;
    }

    void typeInto(const std::string& id, const std::string& text) {
        ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId(id)));
        ASSERT_TRUE(harness.driver().eraseText());
        ASSERT_TRUE(harness.driver().typeText(text));
    }

    void expectFailureAlert(const std::string& message) {
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "系统错误");
        EXPECT_EQ(alerts[0].message, message);
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"确定"});
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    }

    double viewTop() const { return screen->view()->frame().minY(); }

    std::shared_ptr<account::PersonInfoController> screen;
};

TEST_F(PersonInfoControllerTest, TheProfileFillsTheScreenAndASaveSendsItBackInOrderWithItsTypes) {
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    open(kFullProfile);
    EXPECT_EQ(harness.lastParameters(kInfoPath), (http::Parameters{{"puid", "31"}}));
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());  // the profile loads without it
    harness.transport().deliverAll();
    harness.driver().settle();

    EXPECT_EQ(shown(), (Shown{"陈静", "13900000002", "80后", "chenjing@example.com", false, true}));
    EXPECT_EQ(screen->ageArr,
              (std::vector<std::string>{"50后", "60后", "70后", "80后", "90后", "其他"}));
    EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");

    foundation::LogCapture log;
    save(kSaved, kFullProfile);
    EXPECT_TRUE(harness.driver().isBusyIndicatorShown());
    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());

    EXPECT_EQ(harness.lastParameters(kSavePath),
              (http::Parameters{{"PU_ID", "31"},
                                {"FileData", ""},
                                {"PU_NAME", "陈静"},
                                {"PU_SEX", "2"},
                                {"PU_MAILBOX", "chenjing@example.com"},
                                {"PU_AGEGROUP", "4"}}));
    auto typed = loggedSave(log);
    ASSERT_TRUE(typed.is_object());
    EXPECT_EQ(typed["PU_SEX"], 2);  // a number, not a text
    EXPECT_EQ(typed["PU_AGEGROUP"], "4");
    EXPECT_EQ(typed["FileData"], "");

    // A stored save asks for the profile again and says so.
    EXPECT_EQ(harness.requestCount(kInfoPath), 2u);
    harness.transport().deliverAll();
    harness.driver().settle();
    EXPECT_EQ(harness.driver().toasts(), std::vector<std::string>{"个人信息修改成功"});
}

TEST_F(PersonInfoControllerTest, NullValuesLeaveWhatTheScreenShowedAndUnsetValuesAreSentUnset) {
    open(kNullProfile);
    EXPECT_EQ(shown(), Shown{});
    EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");

    foundation::LogCapture log;
    save(kSaved, kFullProfile);
    EXPECT_EQ(sent("PU_SEX"), "0");
    EXPECT_EQ(sent("PU_AGEGROUP"), "");  // the key goes, empty: no group is invented
    auto typed = loggedSave(log);
    ASSERT_TRUE(typed.is_object());
    EXPECT_EQ(typed["PU_SEX"], 0);

    // The reload after the save fills the screen; a later all-null answer changes none of it.
    const Shown full{"陈静", "13900000002", "80后", "chenjing@example.com", false, true};
    EXPECT_EQ(shown(), full);
    save(kSaved, kNullProfile);
    EXPECT_EQ(shown(), full);
    save(R"({"Code": 0, "Message": "稍后再试"})");
    EXPECT_EQ(sent("PU_SEX"), "2");
    EXPECT_EQ(sent("PU_AGEGROUP"), "4");
}

TEST_F(PersonInfoControllerTest, OnlyKnownSexAndAgeCodesChooseAnything) {
    struct Case {
        const char* profile;
        bool boy, girl;
        const char* age;
        const char* sentSex;
        const char* sentAge;
    };
    const Case cases[] = {
        {R"({"PU_SEX": 1, "PU_AGEGROUP": 1})", true, false, "50后", "1", "1"},
        {R"({"PU_SEX": 2, "PU_AGEGROUP": 6})", false, true, "其他", "2", "6"},
        {R"({"PU_SEX": "1", "PU_AGEGROUP": "5"})", true, false, "90后", "1", "5"},
        // Codes the screen does not know choose nothing, and nothing is invented for them.
        {R"({"PU_SEX": 0, "PU_AGEGROUP": 0})", false, false, "", "0", ""},
        {R"({"PU_SEX": 3, "PU_AGEGROUP": 7})", false, false, "", "0", ""},
        {R"({"PU_SEX": "女", "PU_AGEGROUP": "x"})", false, false, "", "0", ""},
        {R"({"PU_SEX": -1, "PU_AGEGROUP": -4})", false, false, "", "0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        open(c.profile);
        EXPECT_EQ(chosen(*screen->sexboy), c.boy);
        EXPECT_EQ(chosen(*screen->sexgirl), c.girl);
        EXPECT_EQ(screen->ageField->text(), c.age);
        save(R"({"Code": 0, "Message": "x"})");
        EXPECT_EQ(sent("PU_SEX"), c.sentSex);
        EXPECT_EQ(sent("PU_AGEGROUP"), c.sentAge);
    }
}

TEST_F(PersonInfoControllerTest, TheSexButtonsChooseOneAndEndEditing) {
    open(kNullProfile);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("name")));
    ASSERT_TRUE(screen->name->isFirstResponder());

    ASSERT_TRUE(harness.driver().tapText("男"));
    EXPECT_FALSE(screen->name->isFirstResponder());
    EXPECT_TRUE(chosen(*screen->sexboy));
    EXPECT_FALSE(chosen(*screen->sexgirl));
    EXPECT_EQ(screen->sexType, 1);

    ASSERT_TRUE(harness.driver().tapText("女"));
    EXPECT_FALSE(chosen(*screen->sexboy));
    EXPECT_TRUE(chosen(*screen->sexgirl));
    save(R"({"Code": 0, "Message": "x"})");
    EXPECT_EQ(sent("PU_SEX"), "2");
}

TEST_F(PersonInfoControllerTest, TheAgeFieldOpensTheListInsteadOfAKeyboard) {
    open(kFullProfile);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("name")));
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("ageField")));

    // No field keeps the keyboard, and the view is back under the bar.
    EXPECT_EQ(ui::FirstResponder::current(), nullptr);
    EXPECT_EQ(viewTop(), 64);
    auto list = screen->tableView;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->superview(), screen->view());
    ASSERT_EQ(list->numberOfRows(0), 6);

    ASSERT_TRUE(harness.driver().selectRow(0, 1, list.get()));
    EXPECT_EQ(screen->ageField->text(), "60后");
    EXPECT_EQ(screen->ageDu, 1);
    EXPECT_EQ(list->superview(), nullptr);

    // The list is made once and kept for the next choice.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("ageField")));
    EXPECT_EQ(screen->tableView, list);
    ASSERT_TRUE(harness.driver().selectRow(0, 5, list.get()));
    EXPECT_EQ(screen->ageField->text(), "其他");
    save(R"({"Code": 0, "Message": "x"})");
    EXPECT_EQ(sent("PU_AGEGROUP"), "6");
}

TEST_F(PersonInfoControllerTest, EditingRaisesTheViewAndEndingIt) {
    open(kFullProfile);
    struct Case {
        const char* field;
        double raisedTop;
        std::function<bool()> end;
    };
    const Case cases[] = {
        {"name", -10, [&] { return harness.driver().pressReturn(); }},
        {"emailName", -100, [&] { return harness.driver().pressReturn(); }},
        // A touch on the background (below the sign-out button) ends editing too.
        {"name", -10,
         [&] {
             harness.driver().window().tap({160, 540});
             harness.driver().settle();
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId(c.field)));
        EXPECT_EQ(viewTop(), c.raisedTop);
        // Raised or not, the view keeps the screen's width and reaches down to its bottom.
        EXPECT_EQ(screen->view()->frame().width(), 320);
        EXPECT_EQ(screen->view()->frame().maxY(), 568);
        ASSERT_TRUE(c.end());
        EXPECT_EQ(ui::FirstResponder::current(), nullptr);
        EXPECT_EQ(viewTop(), 64);
        EXPECT_EQ(screen->view()->frame().maxY(), 568);
    }

    // Going from one field straight to the other raises the view for the second.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("name")));
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("emailName")));
    EXPECT_TRUE(screen->emailName->isFirstResponder());
    EXPECT_EQ(viewTop(), -100);
}

TEST_F(PersonInfoControllerTest, ARefusedOrFailedSaveKeepsWhatWasTyped) {
    open(kFullProfile);
    typeInto("name", "陈小静");
    ASSERT_TRUE(harness.driver().pressReturn());

    struct Case {
        const char* what;
        std::function<void()> script;
        std::vector<std::string> toasts;
        std::optional<std::string> alert;
    };
    const Case cases[] = {
        {"refused",
         [&] { harness.answer(kSavePath, R"({"Code": 0, "Message": "邮箱格式不正确"})"); },
         {"邮箱格式不正确"},
         std::nullopt},
        {"refused without a message",
         [&] { harness.answer(kSavePath, R"({"Code": "2"})"); },
         {"请求服务器失败"},
         std::nullopt},
        {"unreadable",
         [&] {
             harness.transport().enqueue(kSavePath,
                                         http::ScriptedAnswer::respond(200, "text/html", "<p>"));
         },
         {"请求服务器失败"},
         std::nullopt},
        {"unreachable",
         [&] { failNext(kSavePath); },
         {},
         http::Error(http::ErrorCode::CannotConnect).description()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.script();
        std::size_t profiles = harness.requestCount(kInfoPath);
        ASSERT_TRUE(harness.driver().tapText("修改"));
        EXPECT_EQ(sent("PU_NAME"), "陈小静");
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        if (c.alert) {
            expectFailureAlert(*c.alert);
        } else {
            EXPECT_TRUE(harness.driver().alerts().empty());
        }
        // Read once the alert is gone: its backdrop would hide any toast under it.
        EXPECT_EQ(harness.driver().toasts(), c.toasts);
        EXPECT_EQ(harness.requestCount(kInfoPath), profiles);  // nothing reloads
        EXPECT_EQ(screen->name->text(), "陈小静");
        harness.driver().advance(3.5);  // the toast goes
    }
}

TEST_F(PersonInfoControllerTest, AFailedOrUnreadableProfileShowsTheAlertAndLeavesTheScreenEmpty) {
    struct Case {
        std::function<void()> script;
        std::string message;
    };
    const Case cases[] = {
        {[&] { failNext(kInfoPath, http::ErrorCode::TimedOut); },
         http::Error(http::ErrorCode::TimedOut).description()},
        {[&] { harness.answer(kInfoPath, R"(["陈静"])"); }, "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.script();
        open(std::nullopt);
        expectFailureAlert(c.message);
        EXPECT_EQ(shown(), Shown{});
        EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");
    }
}

TEST_F(PersonInfoControllerTest, ThePhotoAddressIsEscapedBeforeItIsLoaded) {
    open(R"({"PU_PHOTO": "UploadFile/头像 1.jpg"})");
    const std::string escaped = net::ZOTAHttp::baseURL() + "UploadFile/%E5%A4%B4%E5%83%8F%201.jpg";
    EXPECT_EQ(screen->imageString, escaped);
    const auto& requests = harness.transport().requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                            [&](const auto& request) { return request.url() == escaped; }));

    // A reload without a photo keeps the address; one with an empty path shows the placeholder
    // without asking the service's base address for a picture.
    save(kSaved, R"({"PU_PHOTO": null})");
    EXPECT_EQ(screen->imageString, escaped);
    std::size_t before = sentSoFar();
    save(kSaved, R"({"PU_PHOTO": ""})");
    EXPECT_EQ(screen->imageString, "");
    EXPECT_EQ(screen->headImg->image()->name(), "icon_boy");
    for (std::size_t i = before; i < sentSoFar(); ++i) {
        EXPECT_NE(requestAt(i)->url(), net::ZOTAHttp::baseURL());
    }
}

TEST_F(PersonInfoControllerTest, OnlyTheRectangleOpensThePasswordChangeAfterTheGuard) {
    open(kFullProfile);
    std::size_t before = sentSoFar();
    ASSERT_TRUE(harness.driver().tapText("修改密码"));
    EXPECT_EQ(sentSoFar(), before);
    EXPECT_EQ(harness.driver().topScreen(), screen);

    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("rectangle")));
    ASSERT_GT(sentSoFar(), before);
    EXPECT_EQ(requestAt(before)->path, kGuardPath);
    EXPECT_EQ(requestAt(before)->parameters, (http::Parameters{{"lrid", "77"}}));
    auto change =
        std::dynamic_pointer_cast<account::ChangeViewController>(harness.driver().topScreen());
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->changePasswordType);
    EXPECT_EQ(screen->navigationController()->viewControllers().size(), 2u);
    EXPECT_TRUE(screen->navigationController()->lastTransitionAnimated());
}

TEST_F(PersonInfoControllerTest, ASignOutReturnsToANewRegisteredLoginScreen) {
    open(kFullProfile);
    auto oldLogin = harness.delegate()->loginview;
    harness.answer(kSignOutPath, R"({"Code": 1, "Message": "退出成功"})");
    ASSERT_TRUE(harness.driver().tapText("退出登录"));

    EXPECT_EQ(harness.lastParameters(kSignOutPath), (http::Parameters{{"lrId", "77"}}));
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    auto root = std::dynamic_pointer_cast<ui::NavigationController>(harness.driver().windowRoot());
    ASSERT_TRUE(root);
    auto login =
        std::dynamic_pointer_cast<account::LoginViewController>(root->viewControllers().front());
    ASSERT_TRUE(login);
    EXPECT_EQ(harness.delegate()->loginview, login);
    EXPECT_NE(login, oldLogin);
    // Nothing of the session is cleared on the way.
    ASSERT_TRUE(harness.delegate()->userPersonModel);
    EXPECT_EQ(harness.delegate()->userPersonModel->lrId, "77");
}

TEST_F(PersonInfoControllerTest, ARefusedOrFailedSignOutLeavesTheScreenAsItWas) {
    open(kFullProfile);
    struct Case {
        std::function<void()> script;
        std::vector<std::string> toasts;
        std::optional<std::string> alert;
    };
    const Case cases[] = {
        {[&] { harness.answer(kSignOutPath, R"({"Code": 0, "Message": "登录记录不存在"})"); },
         {"登录记录不存在"},
         std::nullopt},
        {[&] { failNext(kSignOutPath, http::ErrorCode::ConnectionLost); },
         {},
         http::Error(http::ErrorCode::ConnectionLost).description()},
    };
    for (const auto& c : cases) {
        c.script();
        ASSERT_TRUE(harness.driver().tapText("退出登录"));
        EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
        if (c.alert) {
            expectFailureAlert(*c.alert);
        }
        EXPECT_EQ(harness.driver().toasts(), c.toasts);  // with the alert gone
        EXPECT_EQ(harness.driver().windowRoot(), container);
        EXPECT_EQ(contentRoot(), screen);
        EXPECT_EQ(screen->name->text(), "陈静");
        harness.driver().advance(3.5);
    }
}

TEST_F(PersonInfoControllerTest, TheAvatarUploadsThePickedPhotoForThePersonalUser) {
    open(kFullProfile);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("headImg")));
    ASSERT_TRUE(screen->avatarEditor()->photoSheet());
    ASSERT_TRUE(harness.driver().pressAlertButton("从手机选择"));
    auto picker = screen->avatarEditor()->picker();
    ASSERT_TRUE(picker);

    harness.answer(kUploadPath, R"({"Code": 1, "Message": "头像上传成功"})");
    picker->pickImage(ui::Image::withPixels(std::vector<std::uint8_t>(8 * 8 * 4, 120), 8, 8));
    harness.driver().settle();
    auto uploads = harness.transport().requestsTo(kUploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_FALSE(uploads[0].parameter("FileData").value_or("").empty());
    EXPECT_EQ(uploads[0].parameter("PU_ID"), "31");
}

TEST_F(PersonInfoControllerTest, BackReturnsToTheHomeStack) {
    open(kFullProfile);
    ASSERT_TRUE(harness.driver().back());
    EXPECT_EQ(container->contentViewController(), home);
    EXPECT_FALSE(container->isMenuVisible());
}

}  // namespace
