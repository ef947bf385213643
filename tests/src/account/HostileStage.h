#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "account/AvatarEditor.h"
#include "account/ChangeViewController.h"
#include "account/InputPasswordController.h"
#include "account/LoginViewController.h"
#include "account/PersonInfoController.h"
#include "account/PersonInfoViewController.h"
#include "account/RegisterController.h"
#include "app/HomeNavigation.h"
#include "foundation/UserDefaults.h"
#include "support/AppHarness.h"
#include "ui/Image.h"
#include "ui/ImagePickerController.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace account_test {

inline constexpr const char* kPersonalProfilePath = "PersonalUser/UserInfo";
inline constexpr const char* kEnterpriseProfilePath = "Customer/UserInfo";

// The application with both editions' sessions, both remembered logins and a known login record,
// so that whatever an answer changes shows; and the ways a person reaches each account screen
// up to the moment before it sends its request.
class Stage {
  public:
    Stage() {
        auto& defaults = foundation::UserDefaults::standard();
        defaults.setBoolean("state", true);
        defaults.setText("mobile", "13800000009");
        defaults.setText("password", "oldpass9");
        defaults.setBoolean("statepu", true);
        defaults.setText("mobilepu", "15900000009");
        defaults.setText("passwordpu", "oldpass8");
        defaults.setText("LR_ID", "41");
        defaults.setText("location_City", "北京市");
    }

    uitest::AppDriver& driver() { return harness.driver(); }

    // Launches with the version check answered "current" and gives the session.
    void launch() {
        harness.answer("Order/CheckVersion", R"({"result": 1})");
        harness.launch();
        harness.answerHomeRequests();
        auto user = std::make_shared<models::User>();
        user->C_ID = 7;
        user->C_NAME = "张伟";
        user->C_MOBILE = "13800000001";
        harness.delegate()->user = user;
        auto business = std::make_shared<models::BrsnuessModel>();
        business->B_SHORTNAME = "华信";
        harness.delegate()->brnussModel = business;
        auto person = std::make_shared<models::UserModel>();
        person->PU_ID = "31";
        person->lrId = "77";
        person->PU_NAME = "陈静";
        harness.delegate()->userPersonModel = person;
        loginBefore = harness.delegate()->loginview;
        screen = loginBefore;
    }

    // Launched, with the account and password typed into an edition's login form.
    void fillLogin(bool personal, const std::string& account) {
        launch();
        if (personal) {
            ASSERT_TRUE(driver().tapText("个人用户登录"));
        }
        auto& login = *harness.delegate()->loginview;
        auto& form = personal ? *login.personView : *login.busnessView;
        typeInto(*form.accountField(), account);
        typeInto(*form.passwordField(), "abc123");
        driver().pressReturn();
    }

    // A plain home beside `menuScreen` in the side-menu container at the window's root.
    void showMenu(std::shared_ptr<ui::ViewController> menuScreen) {
        menu = std::move(menuScreen);
        auto home = ui::NavigationController::create(ui::ViewController::create());
        harness.delegate()->loginview->nav = home;
        container = ui::SideMenuController::create(home, menu);
        driver().window().setRootViewController(container);
        driver().settle();
        screen = menu;
    }

    void openMenu() {
        container->presentLeftMenuViewController();
        driver().settle();
    }

    // Opens `destination` as the menu's content, as the side menus do.
    void openFromMenu(std::shared_ptr<ui::ViewController> destination) {
        screen = destination;
        app::HomeNavigation::openFromMenu(*menu, std::move(destination));
        driver().settle();
    }

    // Launched, with the personal form's link tapped and the number typed.
    void openRegistration(const std::string& link) {
        launch();
        ASSERT_TRUE(driver().tapText("个人用户登录"));
        ASSERT_TRUE(driver().tapText(link));
        driver().settle();
        screen = driver().topScreen();
        ASSERT_TRUE(std::dynamic_pointer_cast<account::RegisterController>(screen));
        typeInto("请输入手机号码", "13912345678");
    }

    // Registration or recovery with the number verified, up to the filled password screen.
    void openPasswordScreen(const std::string& link, const std::string& codePath) {
        openRegistration(link);
        harness.answer(codePath, R"({"Code": 123456, "Message": "ok"})");
        ASSERT_TRUE(driver().tapText("获取验证码"));
        driver().settle();
        typeInto("请输入手机验证码", "123456");
        ASSERT_TRUE(driver().tapText("下一步"));
        driver().settle();
        screen = driver().topScreen();
        ASSERT_TRUE(std::dynamic_pointer_cast<account::InputPasswordController>(screen));
        typeInto("请输入您的密码", "newpass1");
        typeInto("请再次输入您的密码", "newpass1");
        letToastsGo();
    }

    // The password change pushed onto the home stack, its three fields filled.
    void openPasswordChange(bool personal) {
        launch();
        showMenu(ui::ViewController::create());
        auto change = account::ChangeViewController::create();
        change->changePasswordType = personal;
        screen = change;
        std::dynamic_pointer_cast<ui::NavigationController>(container->contentViewController())
            ->push(change, false);
        driver().settle();
        typeInto(*change->oldtextfield, "oldpass1");
        typeInto(*change->newtextfield, "newpass1");
        typeInto(*change->releattextfield, "newpass1");
        driver().pressReturn();
    }

    // An information screen opened from the menu with its profile loaded (or, with
    // `andPhotoLibrary`, also the photo library opened from its avatar).
    template <class Screen>
    void openInformation(const std::string& profilePath, const std::string& profile,
                         bool andPhotoLibrary = false) {
        launch();
        showMenu(ui::ViewController::create());
        harness.answer(profilePath, profile);
        auto information = Screen::create();
        openFromMenu(information);
        editor = information->avatarEditor();
        ASSERT_TRUE(editor);
        if (andPhotoLibrary) {
            ASSERT_TRUE(driver().tap(uitest::Selector::byText("头像")));
            ASSERT_TRUE(driver().tapText("从手机选择"));
            ASSERT_TRUE(editor->picker());
        }
    }

    void pickPhoto() {
        std::vector<std::uint8_t> rgba(6 * 4 * 4, 200);
        editor->picker()->pickImage(ui::Image::withPixels(std::move(rgba), 6, 4));
        driver().settle();
    }

    bool avatarShowsPlaceholder() const {
        return editor->headImg()->image()->name() == account::AvatarEditor::kPlaceholder;
    }

    bool loginReplaced() const { return harness.delegate()->loginview != loginBefore; }

    void letToastsGo() { driver().advance(5); }

    void typeInto(ui::TextField& field, const std::string& text) {
        ASSERT_TRUE(driver().tapView(field));
        driver().eraseText();
        ASSERT_TRUE(driver().typeText(text));
    }

    void typeInto(const std::string& placeholder, const std::string& text) {
        ASSERT_TRUE(driver().tapText(placeholder));
        driver().eraseText();
        ASSERT_TRUE(driver().typeText(text));
    }

    // What the device keeps: the user defaults as stored, and the session holder's user records
    // (which record, and what it holds).
    static nlohmann::json keptDefaults() {
        std::ifstream file(foundation::UserDefaults::standard().file());
        return file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json();
    }

    nlohmann::json keptSession() const {
        auto session = harness.delegate();
        if (!session) {
            return {{"user", nullptr}, {"business", nullptr}, {"person", nullptr}};
        }
        return {{"user", recordOf(session->user)},
                {"business", recordOf(session->brnussModel)},
                {"person", recordOf(session->userPersonModel)}};
    }

    testsupport::AppHarness harness;
    // The screen that sends the request.
    std::shared_ptr<ui::ViewController> screen;
    std::shared_ptr<ui::ViewController> menu;
    std::shared_ptr<ui::SideMenuController> container;
    std::shared_ptr<account::AvatarEditor> editor;
    std::shared_ptr<account::LoginViewController> loginBefore;

  private:
    template <class Model>
    static nlohmann::json recordOf(const std::shared_ptr<Model>& model) {
        if (!model) {
            return nullptr;
        }
        nlohmann::json fields = models::FieldFilling::record(*model);
        fields["@"] = reinterpret_cast<std::uintptr_t>(model.get());
        return fields;
    }
};

}  // namespace account_test
