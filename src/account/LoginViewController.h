#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/LoginForm.h"
#include "common/UITextFieldEx.h"
#include "net/ZOTAHttp.h"
#include "ui/AlertViewDelegate.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/SegmentedControl.h"
#include "ui/SideMenuController.h"
#include "ui/TextFieldDelegate.h"
#include "ui/ViewController.h"

namespace account {

class RememberedLogin;

// The first screen, and the one every return to login shows. The person picks the edition in the
// bar, the screen asks whether this version is current, restores the remembered account (and,
// when asked to, the password) of each edition, logs in and puts the edition's home, inside the
// side-menu container, at the root of its window. It is always the root of its own navigation
// stack; whoever makes it registers it with the session holder, never the screen itself.
class LoginViewController : public ui::ViewController,
                            public ui::TextFieldDelegate,
                            public ui::AlertViewDelegate {
  public:
    // Tags of the version-check alerts: an update is advised, or required.
    static constexpr int kAdviseUpdateAlertTag = 13;
    static constexpr int kRequireUpdateAlertTag = 14;
    // The longest password that can be typed, in the platform's characters.
    static constexpr std::size_t kPasswordLimit = 15;

    static std::shared_ptr<LoginViewController> create();

    // The edition switch in the bar: 0 enterprise, 1 personal.
    std::shared_ptr<ui::SegmentedControl> segCtrl;
    // The two editions' forms; exactly one is visible.
    std::shared_ptr<LoginForm> busnessView;
    std::shared_ptr<LoginForm> personView;
    std::shared_ptr<common::UITextFieldEx> Accounttext;
    std::shared_ptr<common::UITextFieldEx> Passwordtext;
    std::shared_ptr<ui::Button> rememberpassbt;
    std::shared_ptr<common::UITextFieldEx> AccounttextPerson;
    std::shared_ptr<common::UITextFieldEx> PasswordtextPerson;
    std::shared_ptr<ui::Button> rememberpassbtPerson;
    // The update address of the last version-check answer; none when it gave no text.
    std::optional<std::string> urlString;
    // The home navigation stack and the side-menu container of the last login from this screen.
    // Side-menu destinations return to the `nav` of the registered login screen.
    std::shared_ptr<ui::NavigationController> nav;
    std::shared_ptr<ui::SideMenuController> sideViewController;

    void checkVersion();
    void segmentCtrlClick();
    void loginClick();
    void loginpersonClick();
    void rememberClick(ui::Button& box);
    void regsterClick(const ui::Button& button);

    // The fields: where the view stands while one is edited, the password limit, the return key.
    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override;
    bool textFieldShouldReturn(ui::TextField& field) override;
    // The version alerts: "确定" opens the update address.
    void alertViewClickedButton(ui::AlertView& alert, int buttonIndex) override;

    // A touch outside the fields ends editing.
    void touchesBegan(const ui::Touch& touch) override;

  protected:
    LoginViewController() = default;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

  private:
    enum class Edition { Enterprise, Personal };
    struct EditionTraits;

    void styleBar();
    void addEditionSwitch();
    void addForms();
    void wireForm(LoginForm& form, void (LoginViewController::*onLogin)());
    bool isAccountField(const ui::TextField& field) const;
    bool isPasswordField(const ui::TextField& field) const;
    void moveViewTo(double top);
    void showVersionAnswer(const std::optional<net::Json>& answer);

    static const EditionTraits& traitsOf(Edition edition);
    LoginForm& formOf(Edition edition) const;
    static RememberedLogin memoryOf(Edition edition);
    void login(Edition edition);
    std::optional<std::string> firstInputProblem(const LoginForm& form) const;
    net::Parameters loginParameters(Edition edition, const LoginForm& form) const;
    void loginAnswered(Edition edition, const std::optional<net::Json>& answer);
    void enterpriseLoggedIn(const std::optional<net::Json>& answer);
    void personalLoggedIn(const std::optional<net::Json>& answer);
    void showHome(std::shared_ptr<ui::ViewController> home,
                  std::shared_ptr<ui::ViewController> menu);
};

}  // namespace account
