/*
 * Builds a login form from top to bottom. create calls each add step in order, and each step
 * returns the y from which the next one places its view, so the logo, fields, remember box, login
 * button and optional link pair stack with fixed gaps. The form keeps the fields and buttons it
 * made so that its owner can wire them; it handles no events itself.
 */
#include "account/LoginForm.h"

#include <string>

#include "common/Common.h"
#include "common/Theme.h"
#include "common/ThemeButton.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace account {

namespace {

constexpr double kSideMargin = 20;
constexpr double kFieldHeight = 50;
constexpr double kCornerRadius = 6;
constexpr double kBoxSide = 30;

// The blank inset that keeps typed text off a field's rounded left edge.
std::shared_ptr<ui::View> fieldInset() {
    // A 10-wide view; each call makes a new one, so every field gets its own.
    return ui::View::create({0, 0, 10, 10});
}

std::shared_ptr<common::UITextFieldEx> makeField(const ui::Rect& frame,
                                                 const std::string& placeholder) {
    auto field = common::UITextFieldEx::create(frame);
    field->setPlaceholder(placeholder);
    field->setLeftView(fieldInset());
    field->setLeftViewMode(ui::TextFieldViewMode::Always);
    return field;
}

}  // namespace

std::shared_ptr<LoginForm> LoginForm::create(const ui::Rect& frame, Links links) {
    auto form = std::shared_ptr<LoginForm>(new LoginForm(frame));
    double width = frame.width();
    double top = form->addLogo(width);
    top = form->addFields(top, width);
    top = form->addRememberBox(top);
    top = form->addLoginButton(top, width);
    if (links == Links::RecoveryAndRegistration) {
        form->addLinks(top, width);
    }
    return form;
}

LoginForm::LoginForm(const ui::Rect& frame) : ui::View(frame) {}

double LoginForm::addLogo(double width) {
    // The side scales with width: 80 at width 320, 93.75 at width 375. An x of width/2 - 40
    // centres the logo at width 320, where x is 120 and the logo spans 120 to 200.
    double side = width * 80 / 320;
    auto logo = ui::ImageView::create(ui::Image::named("img_logo"));
    logo->setFrame({width / 2 - 40, 0, side, side});
    logo->setCornerRadius(kCornerRadius);
    logo->setClipsToBounds(true);
    // The logo stands for the application's name where a reader looks for it.
    logo->setAccessibilityLabel("Ondrel");
    addSubview(logo);
    return logo->frame().maxY();
}

double LoginForm::addFields(double top, double width) {
    accountField_ =
        makeField({kSideMargin, top + 40, width - 2 * kSideMargin, kFieldHeight}, "手机号");
    // The account is a mobile number, so a digit pad is requested.
    accountField_->setKeyboardType(ui::KeyboardType::DecimalPad);
    addSubview(accountField_);

    passwordField_ = makeField(
        {kSideMargin, accountField_->frame().maxY() + 10, width - 2 * kSideMargin, kFieldHeight},
        "密码");
    passwordField_->setSecureTextEntry(true);
    addSubview(passwordField_);
    return passwordField_->frame().maxY();
}

double LoginForm::addRememberBox(double top) {
    rememberButton_ =
        ui::Button::create(ui::ButtonType::Custom, {kSideMargin, top + 10, kBoxSide, kBoxSide});
    rememberButton_->setImage(ui::Image::named("btn_xuanze_def"), ui::ControlState::Normal);
    rememberButton_->setImage(ui::Image::named("btn_xuanze_set"), ui::ControlState::Selected);
    rememberButton_->setCornerRadius(kCornerRadius);
    rememberButton_->setAccessibilityIdentifier("rememberPassword");
    addSubview(rememberButton_);

    const auto& box = rememberButton_->frame();
    auto caption = ui::Label::create("记住密码", {box.maxX() + 5, box.y(), 70, kBoxSide});
    caption->setFont(ui::Font::system(13));
    addSubview(caption);
    // Returns the box's top, not its bottom, so the login button's +40 lands it 10 below the
    // 30-tall box.
    return box.y();
}

double LoginForm::addLoginButton(double top, double width) {
    loginButton_ = common::ThemeButton::create(
        "登录", {kSideMargin, top + 40, width - 2 * kSideMargin, kFieldHeight});
    addSubview(loginButton_);
    return loginButton_->frame().maxY();
}

void LoginForm::addLinks(double top, double width) {
    double linksTop = top + 10;
    // A 1-wide divider sits centred on the form, with the two 70-wide links 20 to either side. At
    // width 320 the divider starts at 159.5, so the recovery link spans 69.5 to 139.5 and the
    // registration link starts at 180.5.
    auto divider = ui::View::create({width / 2 - 0.5, linksTop, 1, 20});
    divider->setBackgroundColor(common::Theme::green());
    addSubview(divider);
    linkButtons_.push_back(
        addLink("找回密码", kRecoveryTag, divider->frame().minX() - 20 - 70, linksTop));
    linkButtons_.push_back(
        addLink("注册账号", kRegistrationTag, divider->frame().maxX() + 20, linksTop));
}

std::shared_ptr<ui::Button> LoginForm::addLink(const std::string& title, int tag, double x,
                                               double top) {
    auto link = ui::Button::create(ui::ButtonType::Custom, {x, top, 70, 20});
    link->setTitle(title);
    link->setTitleColor(common::Theme::green());
    link->titleLabel().setFont(ui::Font::system(13));
    // The tag is how the login screen tells recovery from registration when the shared tap handler
    // runs.
    link->setTag(tag);
    addSubview(link);
    return link;
}

}  // namespace account
