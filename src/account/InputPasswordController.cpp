/*
 * Asks for the new password twice for either registration or password recovery, as chosen by
 * `pushType`. `useClick` checks both lengths and then that they match. `send` builds the
 * parameters for the chosen flow, and `answered` either shows the refusal on this screen or pops
 * to the root and shows the answer's message there. Both fields are limited to 15 characters while
 * typing.
 */
#include "account/InputPasswordController.h"

#include "common/SmartUI.h"
#include "common/TextLimit.h"
#include "foundation/Text.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/NavigationController.h"
#include "ui/Toast.h"

namespace account {

namespace {

using net::Envelope;
using net::Json;

constexpr double kFirstFieldTop = 20;
constexpr double kFieldGap = 10;
constexpr double kButtonGap = 30;
constexpr int kDone = 1;
constexpr const char* kTooShort = "请输入6位以上的密码";
constexpr double kToastSeconds = 1.0;
constexpr double kToastRise = 20;

}  // namespace

// Layout.

void InputPasswordController::viewDidLoad() {
    AccountFormController::viewDidLoad();
    setTitle("输入密码");
    double width = view()->bounds().width();
    Password = addField({0, kFirstFieldTop, width, kRowHeight}, "请输入您的密码");
    Password->setSecureTextEntry(true);
    double top = Password->frame().maxY() + kFieldGap;
    TwoPassword = addField({0, top, width, kRowHeight}, "请再次输入您的密码");
    TwoPassword->setSecureTextEntry(true);
    addWideButton("开始使用", TwoPassword->frame().maxY() + kButtonGap, [this] { useClick(); });
}

// Finishing.

void InputPasswordController::useClick() {
    // The keyboard closes before any message appears.
    endEditing();
    if (auto problem = inputProblem()) {
        // A length problem uses the shared message view, while a mismatch uses this screen's own
        // toast.
        common::SmartUI::showMessage_View(*problem, *view());
        return;
    }
    if (Password->text() != TwoPassword->text()) {
        showMessage("两次输入的新密码不一致");
        return;
    }
    send();
}

std::optional<std::string> InputPasswordController::inputProblem() const {
    for (const auto* field : {Password.get(), TwoPassword.get()}) {
        // Length is counted in UTF-16 units, and one short field is enough to fail: 5 fails and 6
        // passes.
        if (foundation::Text::utf16Length(field->text()) < kShortestPassword) {
            return kTooShort;
        }
    }
    return std::nullopt;
}

void InputPasswordController::send() {
    // Both send the new password in plain text: the service keeps it as it chooses.
    net::Parameters parameters;
    if (pushType) {
        parameters["phone"] = TelPhone;
        // After the match check, `TwoPassword` holds the same text as `Password`.
        parameters["newpassword"] = TwoPassword->text();
    } else {
        parameters["PU_PHONE"] = TelPhone;
        parameters["PU_PASSWORD"] = TwoPassword->text();
    }
    // Success returns to the login screen even when this screen was left meanwhile.
    std::weak_ptr<ui::NavigationController> navigation = navigationController();
    // Recovery uses `changingGet`, while registration uses a POST.
    auto call = pushType ? requests::ServiceCall::changingGet("PersonalUser/PassWordUpdatePassword",
                                                              parameters)
                         : requests::ServiceCall::post("PersonalUser/Register", parameters);
    call.busy(requests::ServiceCall::Busy::OnView)
        .logAnswer(pushType ? "修改密码 ＝ " : "注册信息 ＝ ")
        .send(
            *this,
            [navigation](InputPasswordController& screen, const std::optional<Json>& answer) {
                screen.answered(answer, navigation);
            },
            [](InputPasswordController& screen, const http::Error& error) {
                screen.showMessage(error.description());
            });
}

void InputPasswordController::answered(const std::optional<Json>& answer,
                                       const std::weak_ptr<ui::NavigationController>& navigation) {
    if (Envelope::code(answer) != kDone) {
        showMessage(Envelope::messageOr(answer));
        return;
    }
    std::string message = Envelope::message(answer);
    auto stack = navigation.lock();
    // Without the stack, nothing is popped and the toast shows on this screen's view.
    if (stack) {
        stack->popToRoot(true);
    }
    // The login screen is what the person sees now, so the confirmation shows there.
    auto login = stack ? stack->topViewController() : nullptr;
    // An empty success message shows no toast.
    if (!message.empty()) {
        toastOn(login ? *login->view() : *view(), message);
    }
}

void InputPasswordController::showMessage(const std::string& message) {
    toastOn(*view(), message);
}

void InputPasswordController::toastOn(ui::View& view, const std::string& message) {
    ui::Rect bounds = view.bounds();
    // The toast sits 20 points above the view's centre and lasts 1 second.
    ui::Point center{bounds.midX(), bounds.midY() - kToastRise};
    ui::Toast::show(view, message, center, kToastSeconds);
}

// The fields.

bool InputPasswordController::shouldChangeCharactersInRange(ui::TextField& field,
                                                            foundation::TextRange range,
                                                            const std::string& replacement) {
    // An edit that would take the field past 15 characters is refused.
    return common::TextLimit::editFits(field, range, replacement, kPasswordLimit);
}

}  // namespace account
