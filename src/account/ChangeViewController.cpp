/*
 * Builds the password-change form: a row with the old password, then a block with the new one and
 * its repetition, then the confirm button. `changeClick` checks the fields in a fixed order and
 * builds the request parameters from the session user of the edition chosen by
 * `changePasswordType`. It posts the request through `changes_`, which refuses a second send while
 * one is in flight. `changeAnswered` either shows the refusal or forgets the remembered password
 * and replaces the screen with a login screen that carries the success toast.
 */
#include "account/ChangeViewController.h"

#include "account/RememberedLogin.h"
#include "app/AppDelegate.h"
#include "app/Session.h"
#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "common/ThemeButton.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "models/OperateResults.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/FirstResponder.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Toast.h"
#include "ui/Window.h"

namespace account {

namespace {

using net::Json;

constexpr double kRowHeight = 44;
constexpr double kCaptionX = 10;
constexpr double kCaptionWidth = 70;
constexpr double kFieldGap = 20;

constexpr std::size_t kShortestNewPassword = 6;
constexpr std::size_t kLongestNewPassword = 8;
constexpr int kChanged = 1;

// The success toast stands a little above the middle of the login screen that follows: a second
// in full sight, with half a second to fade in and another to fade out.
constexpr double kSuccessToastRaise = 20;
// 1 + 2 × 0.5 gives 2 seconds in all.
constexpr double kSuccessToastSeconds = 1.0 + 2 * 0.5;

// The screen is reached only after a login of its edition; without the user's id the server
// could not tell whose password to change.
constexpr const char* kNoUserMessage = "未获取到用户信息，请重新登录";

constexpr const char* kEnterprisePath = "Customer/UpdatePassword";
constexpr const char* kPersonalPath = "PersonalUser/UpdatePassword";

}  // namespace

std::shared_ptr<ChangeViewController> ChangeViewController::create() {
    return make<ChangeViewController>();
}

ChangeViewController::ChangeViewController() {
    setTitle("修改密码");
}

// Layout.

void ChangeViewController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::screenBackground());
    common::ScreenChrome::installPopBackButton(*this);
    double width = view()->bounds().width();
    // Each builder returns its bottom edge. The old row sits at 10 and ends at 54, the block
    // starts at 64 and ends at 152, and the button goes at 202.
    double top = addOldPasswordRow(10, width);
    top = addNewPasswordBlock(top + 10, width);
    addConfirmButton(top + 50, width);
}

void ChangeViewController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
}

double ChangeViewController::addOldPasswordRow(double top, double width) {
    auto row = ui::View::create({0, top, width, kRowHeight});
    row->setBackgroundColor(ui::Color::white());
    view()->addSubview(row);
    // The row frame covers the whole row; `addRow` splits it into a caption and a field.
    oldtextfield = addRow(*row, "旧密码", "请输入旧密码", {0, 0, width, kRowHeight});
    return row->frame().maxY();
}

double ChangeViewController::addNewPasswordBlock(double top, double width) {
    auto block = ui::View::create({0, top, width, 2 * kRowHeight});
    block->setBackgroundColor(ui::Color::white());
    view()->addSubview(block);
    newtextfield = addRow(*block, "新密码", "请输入新密码", {0, 0, width, kRowHeight});

    // A 1-point line at y 44, inset by 10, separates the two new-password rows.
    auto separator = ui::View::create({10, kRowHeight, width - 10, 1});
    separator->setBackgroundColor(common::Theme::screenBackground());
    block->addSubview(separator);

    // The repetition row starts at 45 + 10 = 55 and is 30 high, ending at 85 inside the 88-point
    // block.
    releattextfield = addRow(*block, "重复密码", "请再次输入新密码",
                             {0, separator->frame().maxY() + 10, width, 30});
    return block->frame().maxY();
}

std::shared_ptr<ui::TextField> ChangeViewController::addRow(ui::View& parent,
                                                            const std::string& caption,
                                                            const std::string& placeholder,
                                                            const ui::Rect& frame) {
    // The caption spans x 10 to 80 and the field starts at 100, so on a 320-point screen the field
    // is 220 wide.
    auto label = ui::Label::create(caption, {kCaptionX, frame.y(), kCaptionWidth, frame.height()});
    label->setTextColor(ui::Color::black());
    parent.addSubview(label);

    double fieldX = label->frame().maxX() + kFieldGap;
    auto field = ui::TextField::create({fieldX, frame.y(), frame.width() - fieldX, frame.height()});
    field->setPlaceholder(placeholder);
    field->setSecureTextEntry(true);
    // Each field holds the screen only weakly as its delegate.
    field->setDelegate(std::weak_ptr<ui::TextFieldDelegate>(sharedAs<ChangeViewController>()));
    parent.addSubview(field);
    return field;
}

void ChangeViewController::addConfirmButton(double top, double width) {
    auto button = common::ThemeButton::create("确定修改", {20, top, width - 40, 50});
    button->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] { changeClick(); }));
    view()->addSubview(button);
}

bool ChangeViewController::textFieldShouldReturn(ui::TextField& /*field*/) {
    // Ending editing on the whole view closes the keyboard whichever field had it.
    ui::FirstResponder::endEditing(*view(), true);
    return true;
}

// Changing.

void ChangeViewController::changeClick() {
    // This check comes first, so a tap during a request shows no input message either.
    if (changes_.inFlight()) {
        return;  // The indicator covers the screen meanwhile; nothing is checked twice.
    }
    if (auto problem = firstInputProblem()) {
        common::SmartUI::showMessage_View(*problem, *view());
        return;
    }
    auto parameters = changeParameters();
    if (!parameters) {
        common::SmartUI::showMessage_View(kNoUserMessage, *view());
        return;
    }
    requests::ServiceCall::post(changePasswordType ? kPersonalPath : kEnterprisePath, *parameters)
        .busy(requests::ServiceCall::Busy::OnView)
        .refuseWhileInFlight(changes_)
        .send(*this, &ChangeViewController::changeAnswered, &ChangeViewController::changeFailed);
}

std::optional<std::string> ChangeViewController::firstInputProblem() const {
    // Length is counted in UTF-16 units. The checks return the first problem only: with a
    // 5-character new password and an empty repetition, only the length message shows.
    std::size_t newLength = foundation::Text::utf16Length(newtextfield->text());
    if (oldtextfield->text().empty()) {
        return "请输入旧密码";
    }
    // Both bounds are inclusive: 6 and 8 characters pass, while 5 and 9 fail.
    if (newLength < kShortestNewPassword || newLength > kLongestNewPassword) {
        return "密码为6到8位";
    }
    if (releattextfield->text().empty()) {
        return "请重复输入新密码";
    }
    if (newtextfield->text() != releattextfield->text()) {
        return "两次输入的新密码不一致";
    }
    return std::nullopt;
}

std::optional<net::Parameters> ChangeViewController::changeParameters() const {
    net::Parameters parameters;
    // The enterprise edition needs `C_ID`; the personal one needs a non-empty `PU_ID`. Without
    // either, no request is sent.
    if (!changePasswordType) {
        auto user = app::Session::enterpriseUser();
        if (!user || !user->C_ID) {
            return std::nullopt;
        }
        parameters["cId"] = *user->C_ID;
    } else {
        auto user = app::Session::personalUser();
        if (!user || !user->PU_ID || user->PU_ID->empty()) {
            return std::nullopt;
        }
        parameters["puid"] = *user->PU_ID;
    }
    // Only MD5 hex digests of the old and new passwords go out; the repetition is never sent.
    parameters["password"] = common::Common::md5HexDigest(oldtextfield->text());
    parameters["newpassword"] = common::Common::md5HexDigest(newtextfield->text());
    return parameters;
}

void ChangeViewController::changeAnswered(const std::optional<Json>& answer) {
    foundation::Log::write(net::describe(answer));
    // An absent answer is mapped from an empty object, not skipped.
    auto result = models::Mapper::object<models::OperateResults>(answer.value_or(Json::object()));
    if (result.Code != kChanged) {
        std::string message = result.Message.value_or("");
        common::SmartUI::showMessage_View(
            message.empty() ? net::Envelope::kNoAnswerMessage : message, *view());
        return;
    }
    // The old password is no use any more. When it cannot be forgotten on disk (a full disk), it
    // is still forgotten for the run.
    const RememberedLogin memory =
        changePasswordType ? RememberedLogin::personal() : RememberedLogin::enterprise();
    // Failing to forget the password only writes a log line; the return to login still happens.
    if (!memory.forgetPassword()) {
        foundation::Log::write("the old remembered password could not be forgotten");
    }
    returnToLogin();
}

void ChangeViewController::changeFailed(const http::Error& error) {
    common::SmartUI::showMessage_View(error.description(), *view());
}

void ChangeViewController::returnToLogin() {
    auto session = app::AppDelegate::shared();
    auto* window = view()->window();
    // Without an app delegate or a window, nothing changes on screen and only a log line is
    // written.
    if (!session || !window) {
        foundation::Log::write("no window to return to login on");
        return;
    }
    // This screen leaves the window with its session: the message goes on the screen that
    // follows, where the person can read it.
    auto login = session->returnToLogin(*window);
    ui::View& loginView = *login->view();
    ui::Point center = loginView.bounds().center();
    center.y -= kSuccessToastRaise;
    ui::Toast::show(loginView, "修改成功，请重新登录", center, kSuccessToastSeconds);
}

}  // namespace account
