#pragma once

#include <memory>
#include <vector>

#include "common/UITextFieldEx.h"
#include "ui/Button.h"
#include "ui/View.h"

namespace account {

// One edition's login form on the login screen: the logo, the account and password fields, the
// "记住密码" box and the "登录" button, and, for the personal edition, the "找回密码" (tag 1) and
// "注册账号" (tag 2) buttons under it. It only lays the form out; the login screen wires
// the buttons and is the fields' delegate, so both editions share one form and differ only in
// what their buttons do.
class LoginForm : public ui::View {
  public:
    enum class Links { None, RecoveryAndRegistration };

    static constexpr int kRecoveryTag = 1;
    static constexpr int kRegistrationTag = 2;

    // `frame` is the form's place on the screen; the form is laid out for its width.
    static std::shared_ptr<LoginForm> create(const ui::Rect& frame, Links links);

    const std::shared_ptr<common::UITextFieldEx>& accountField() const { return accountField_; }
    const std::shared_ptr<common::UITextFieldEx>& passwordField() const { return passwordField_; }
    const std::shared_ptr<ui::Button>& rememberButton() const { return rememberButton_; }
    const std::shared_ptr<ui::Button>& loginButton() const { return loginButton_; }
    // The recovery and registration buttons, in that order; empty without links.
    const std::vector<std::shared_ptr<ui::Button>>& linkButtons() const { return linkButtons_; }

    // Whether "记住密码" is ticked: the remember box is selected.
    bool isRemembered() const { return rememberButton_->isSelected(); }
    void setRemembered(bool remembered) { rememberButton_->setSelected(remembered); }

  protected:
    explicit LoginForm(const ui::Rect& frame);

  private:
    double addLogo(double width);
    double addFields(double top, double width);
    double addRememberBox(double top);
    double addLoginButton(double top, double width);
    void addLinks(double top, double width);
    std::shared_ptr<ui::Button> addLink(const std::string& title, int tag, double x, double top);

    std::shared_ptr<common::UITextFieldEx> accountField_;
    std::shared_ptr<common::UITextFieldEx> passwordField_;
    std::shared_ptr<ui::Button> rememberButton_;
    std::shared_ptr<ui::Button> loginButton_;
    std::vector<std::shared_ptr<ui::Button>> linkButtons_;
};

}  // namespace account
