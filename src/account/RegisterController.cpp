#include "account/RegisterController.h"

#include <algorithm>
#include <cmath>

#include "account/InputPasswordController.h"
#include "common/Common.h"
#include "common/RegularTools.h"
#include "common/SmartUI.h"
#include "common/TextLimit.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "net/Describe.h"
#include "net/Envelope.h"
#include "requests/ServiceCall.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace account {

namespace {

using net::Envelope;
using net::Json;

constexpr double kPrefixWidth = 80;
constexpr double kCodeButtonWidth = 100;
constexpr double kFirstRowTop = 20;
constexpr double kRowGap = 10;
constexpr double kButtonGap = 30;
constexpr const char* kCodeButtonTitle = "获取验证码";
// Any larger "Code" of a code answer is the code itself; the rest are refusals.
constexpr int kLargestRefusalCode = 10;

// The code that a code answer brings, as the answer wrote it so that every digit is kept: its
// "Code" when that reads as an integer above 10 and is written in decimal digits alone, as a
// person can type it. Anything else ("1e+300", "12abc") is no code that was sent.
std::optional<std::string> smsCode(const std::optional<Json>& answer) {
    if (Envelope::code(answer) <= kLargestRefusalCode) {
        return std::nullopt;
    }
    auto code = Envelope::text(Envelope::find(answer, "Code"));
    bool digits = code && foundation::Text::isAllDigits(*code);
    return digits ? code : std::nullopt;
}

}  // namespace

RegisterController::RegisterController() = default;

RegisterController::~RegisterController() {
    stopTicks();
}

// Layout.

void RegisterController::viewDidLoad() {
    AccountFormController::viewDidLoad();
    setTitle(pushType ? "找回密码" : "验证手机号码");
    double width = view()->bounds().width();
    double top = addPhoneRow(kFirstRowTop, width);
    top = addCodeRow(top + kRowGap, width);
    addWideButton("下一步", top + kButtonGap, [this] { nextClick(); });
}

double RegisterController::addPhoneRow(double top, double width) {
    auto prefix = ui::Label::create("中国＋86", {0, top, kPrefixWidth, kRowHeight});
    prefix->setTextColor(common::Theme::formGreen());
    prefix->setBackgroundColor(ui::Color::white());
    prefix->setTextAlignment(ui::TextAlignment::Center);
    view()->addSubview(prefix);

    double fieldLeft = kPrefixWidth + 1;
    TelPhonefield = addField({fieldLeft, top, width - fieldLeft, kRowHeight}, "请输入手机号码");
    TelPhonefield->setKeyboardType(ui::KeyboardType::NumberPad);
    return top + kRowHeight;
}

double RegisterController::addCodeRow(double top, double width) {
    Codefield = addField({0, top, width - kCodeButtonWidth, kRowHeight}, "请输入手机验证码");

    PostCodeButton = ui::Button::create(
        ui::ButtonType::Custom, {width - kCodeButtonWidth, top, kCodeButtonWidth, kRowHeight});
    PostCodeButton->setTitle(kCodeButtonTitle);
    PostCodeButton->setTitleColor(ui::Color::white());
    PostCodeButton->titleLabel().setFont(ui::Font::system(13));
    PostCodeButton->setBackgroundColor(common::Theme::green());
    PostCodeButton->addTarget(ui::ControlEvent::TouchUpInside,
                              whileAlive([this] { postCodeClick(); }));
    view()->addSubview(PostCodeButton);
    return top + kRowHeight;
}

// Appearing and leaving.

void RegisterController::viewWillAppear(bool animated) {
    AccountFormController::viewWillAppear(animated);
    if (!countdownEnd_ || postcodeTime) {
        return;
    }
    // Back from the password screen: go on with what is left of the countdown.
    double left = *countdownEnd_ - foundation::RunLoop::main().now();
    codeTimes = static_cast<std::int32_t>(std::max(0.0, std::ceil(left)));
    if (codeTimes <= 0) {
        finishCountdown();
        return;
    }
    showCountdownTitle();
    scheduleTicks();
}

void RegisterController::viewWillDisappear(bool /*animated*/) {
    // The button keeps its title and stays disabled while the screen is away.
    stopTicks();
}

// The code request.

void RegisterController::postCodeClick() {
    if (countdownEnd_) {
        return;  // The button rests until the countdown ends.
    }
    if (auto problem = phoneProblem()) {
        toast(*problem);
        return;
    }
    startCountdown();
    std::string phone = TelPhonefield->text();
    net::Parameters parameters;
    parameters["phone"] = phone;
    requests::ServiceCall::changingGet(
        pushType ? "PersonalUser/BackPassCode" : "PersonalUser/IdentifyingCode", parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .send(
            *this,
            [phone](RegisterController& screen, const std::optional<Json>& answer) {
                screen.codeAnswered(phone, answer);
            },
            &RegisterController::codeFailed);
}

void RegisterController::codeFailed(const http::Error& error) {
    // No code came back. One may still have gone out, when the request timed out or lost its
    // connection after the service took it; the person cannot tell, so the button may ask again
    // at once rather than hold a countdown for a code that may never come.
    finishCountdown();
    const std::string& description = error.description();
    common::SmartUI::showAlertTitle_Message_delegate(
        "系统错误", description.empty() ? std::nullopt : std::optional(description));
}

void RegisterController::codeAnswered(const std::string& phone, const std::optional<Json>& answer) {
    foundation::Log::write(net::describe(answer));
    auto code = smsCode(answer);
    if (!code) {
        // A refusal keeps the code that an earlier answer brought.
        toast(Envelope::messageOr(answer));
        return;
    }
    toast("验证码已发送，请耐心等待");
    codeString = std::move(code);
    codePhone_ = phone;
}

std::optional<std::string> RegisterController::phoneProblem() const {
    const std::string& phone = TelPhonefield->text();
    if (phone.empty()) {
        return "电话号码不能为空";
    }
    if (!common::RegularTools::validateMobile(phone)) {
        return "请输入正确手机号";
    }
    return std::nullopt;
}

// The countdown.

void RegisterController::startCountdown() {
    codeTimes = kCountdownSeconds;
    countdownEnd_ = foundation::RunLoop::main().now() + kCountdownSeconds;
    PostCodeButton->setEnabled(false);
    scheduleTicks();
}

void RegisterController::scheduleTicks() {
    stopTicks();
    postcodeTime =
        foundation::RunLoop::main().scheduleTimer(1.0, true, whileAlive([this] { function(); }));
}

void RegisterController::function() {
    --codeTimes;
    foundation::Log::write("验证码时间 ＝ " + std::to_string(codeTimes));
    showCountdownTitle();
    if (codeTimes <= 0) {
        finishCountdown();
    }
}

void RegisterController::showCountdownTitle() {
    PostCodeButton->setTitle(std::to_string(codeTimes) + "s后重新获取");
}

void RegisterController::finishCountdown() {
    stopTicks();
    countdownEnd_.reset();
    codeTimes = 0;
    PostCodeButton->setTitle(kCodeButtonTitle);
    PostCodeButton->setEnabled(true);
}

void RegisterController::stopTicks() {
    if (postcodeTime) {
        postcodeTime->invalidate();
        postcodeTime.reset();
    }
}

// The next step.

void RegisterController::nextClick() {
    endEditing();
    if (auto problem = nextStepProblem()) {
        toast(*problem);
        return;
    }
    auto passwords = InputPasswordController::create();
    passwords->TelPhone = TelPhonefield->text();
    passwords->pushType = pushType;
    if (auto navigation = navigationController()) {
        navigation->push(passwords, true);
    }
}

std::optional<std::string> RegisterController::nextStepProblem() const {
    if (auto problem = phoneProblem()) {
        return problem;
    }
    const std::string& code = Codefield->text();
    if (code.empty()) {
        return "验证码不能为空";
    }
    // The code proves only the number it was sent to: a number changed afterwards is unproven.
    if (!codeString || code != *codeString || TelPhonefield->text() != codePhone_) {
        return "验证码输入不正确";
    }
    return std::nullopt;
}

// The fields.

bool RegisterController::shouldChangeCharactersInRange(ui::TextField& field,
                                                       foundation::TextRange range,
                                                       const std::string& replacement) {
    return &field != TelPhonefield.get() ||
           common::TextLimit::editFits(field, range, replacement, kPhoneLimit);
}

void RegisterController::toast(const std::string& message) {
    common::SmartUI::showMessage_View(message, *view());
}

}  // namespace account
