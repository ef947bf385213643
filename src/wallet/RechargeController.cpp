#include "wallet/RechargeController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "common/MoneyText.h"
#include "common/SmartUI.h"
#include "common/Theme.h"
#include "common/ThemeButton.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "net/Envelope.h"
#include "ui/AlertView.h"
#include "ui/Animator.h"
#include "ui/NavigationController.h"
#include "ui/TapGestureRecognizer.h"
#include "wallet/BilingRulesViewController.h"
#include "wallet/CZXYViewController.h"
#include "wallet/GiftComputation.h"
#include "wallet/RechargeAmount.h"

namespace wallet {

namespace {

constexpr double kInset = 10;
constexpr double kGap = 10;
constexpr double kBalanceBandHeight = 44;
constexpr double kBalanceLabelWidth = 120;
constexpr double kBalanceLabelHeight = 50;
constexpr double kChoiceBandHeight = 30;
constexpr double kChoiceCaptionWidth = 150;
constexpr double kLineHeight = 30;
constexpr double kOtherCaptionWidth = 50;
constexpr double kFieldHeight = 40;
constexpr double kButtonGap = 30;
constexpr double kButtonHeight = 50;
constexpr double kAgreementGap = 15;
constexpr double kAgreementNoteWidth = 160;
constexpr double kAgreementHeight = 20;
constexpr double kTextSize = 15;
constexpr double kNoteSize = 13;
// While the amount is typed the screen moves up, so that the field stays above the keyboard.
constexpr double kEditingLift = 50;
constexpr double kLiftSeconds = 0.5;

constexpr const char* kChooseAmount = "请选择充值金额";
constexpr const char* kNotAnAmount = "请输入正确的充值金额";
constexpr const char* kAgreementLink = "“《充值协议》”";
constexpr const char* kConfirmedMessage = "充值成功";
constexpr int kAccepted = 1;

ui::Color giftRuleLinkColor() {
    return ui::Color::rgb(79, 184, 118);
}

std::shared_ptr<ui::Label> textLabel(const std::string& text, const ui::Rect& frame,
                                     double size = kTextSize) {
    auto label = ui::Label::create(text, frame);
    label->setFont(ui::Font::system(size));
    label->setTextColor(ui::Color::black());
    return label;
}

std::shared_ptr<ui::View> band(const ui::Rect& frame) {
    auto view = ui::View::create(frame);
    view->setBackgroundColor(ui::Color::white());
    return view;
}

std::string personalUserId() {
    auto user = app::Session::personalUser();
    return user ? user->PU_ID.value_or("") : "";
}

}  // namespace

void RechargeController::viewDidLoad() {
    createNaviController();
    createBackView();
    std::weak_ptr<RechargePaymentHost> host = sharedAs<RechargeController>();
    chatPayment_ = std::make_shared<ChatAppPayment>(host);
    walletPayment_ = std::make_shared<WalletPayment>(host);
    loadData();
}

void RechargeController::createNaviController() {
    MenuDestinationController::viewDidLoad();
    view()->setBackgroundColor(common::Theme::formBackground());
}

// The layout, top to bottom.

void RechargeController::createBackView() {
    double width = view()->bounds().width();
    createBalanceBand(width);
    double presetsTop = createChoiceBand(width) + kGap;
    presets_ = std::make_unique<PresetAmounts>(
        *view(), presetsTop, width,
        whileAlive([this](const ui::Button& sender) { postMoneyClick(sender); }));
    double giftTop = presets_->bottom() + kGap;
    devoteMoney =
        ui::Label::create("充值赠送:0(元)", {kInset, giftTop, width - 2 * kInset, kLineHeight});
    devoteMoney->setFont(ui::Font::system(kTextSize));
    view()->addSubview(devoteMoney);
    double fieldTop = giftTop + kLineHeight + kGap;
    createAmountField(fieldTop, width);

    double buttonTop = fieldTop + kFieldHeight + kButtonGap;
    auto recharge =
        common::ThemeButton::create("充值", {kInset, buttonTop, width - 2 * kInset, kButtonHeight});
    recharge->onTap(whileAlive([this](ui::Button&) { rechargeClick(); }));
    view()->addSubview(recharge);
    createAgreement(buttonTop + kButtonHeight + kAgreementGap, width);
}

void RechargeController::createBalanceBand(double width) {
    view()->addSubview(band({0, 0, width, kBalanceBandHeight}));
    view()->addSubview(
        textLabel("账户余额（元）", {kInset, 0, kBalanceLabelWidth, kBalanceLabelHeight}));
    AllMoney = textLabel(
        common::MoneyText::twoDecimals(UserBalance),
        {width - kInset - kBalanceLabelWidth, 0, kBalanceLabelWidth, kBalanceLabelHeight});
    AllMoney->setTextAlignment(ui::TextAlignment::Right);
    AllMoney->setTextColor(ui::Color::redColor());
    view()->addSubview(AllMoney);
}

double RechargeController::createChoiceBand(double width) {
    double top = kBalanceBandHeight + kGap;
    view()->addSubview(band({0, top, width, kChoiceBandHeight}));
    view()->addSubview(textLabel(kChooseAmount, {kInset, top, kChoiceCaptionWidth, kLineHeight}));
    auto rules = ui::Button::create(ui::ButtonType::Custom);
    rules->setTitle("<<充值赠送规则>>");
    rules->setTitleColor(giftRuleLinkColor());
    rules->titleLabel().setFont(ui::Font::system(kTextSize));
    double linkWidth = rules->sizeThatFits({width, kChoiceBandHeight}).width;
    rules->setFrame({width - kInset - linkWidth, top, linkWidth, kChoiceBandHeight});
    rules->onTap(whileAlive([this](ui::Button&) { billingRules(); }));
    view()->addSubview(rules);
    return top + kChoiceBandHeight;
}

void RechargeController::createAmountField(double top, double width) {
    view()->addSubview(textLabel("其他", {kInset, top, kOtherCaptionWidth, kLineHeight}));
    double left = kInset + kOtherCaptionWidth;
    otherField = ui::TextField::create({left, top, width - kInset - left, kFieldHeight});
    otherField->setPlaceholder("请输入充值金额");
    otherField->setTextColor(ui::Color::black());
    otherField->setBackgroundColor(ui::Color::white());
    otherField->setFont(ui::Font::system(kTextSize));
    // Money: digits and a decimal point.
    otherField->setKeyboardType(ui::KeyboardType::DecimalPad);
    otherField->setDelegate(sharedAs<RechargeController>());
    otherField->addTarget(ui::ControlEvent::EditingChanged, whileAlive([this](ui::Control&) {
                              textFieldValueExchange(*otherField);
                          }));
    view()->addSubview(otherField);
}

void RechargeController::createAgreement(double top, double width) {
    view()->addSubview(textLabel("点击充值，即表示您已同意",
                                 {kInset, top, kAgreementNoteWidth, kAgreementHeight}, kNoteSize));
    double left = kInset + kAgreementNoteWidth;
    auto link = textLabel(kAgreementLink, {left, top, width - kInset - left, kAgreementHeight});
    link->setTextColor(common::Theme::green());
    // The quotation marks around the title stay black.
    link->setColorRuns({{{0, 1}, ui::Color::black()}, {{7, 1}, ui::Color::black()}});
    link->setUserInteractionEnabled(true);
    link->addGestureRecognizer(ui::TapGestureRecognizer::create(
        whileAlive([this](ui::TapGestureRecognizer&) { clickEnter(); })));
    view()->addSubview(link);
}

// The gift rules, once per screen. An amount chosen before they arrive has its gift worked out
// again under them, so that the gift line never shows a figure the rules do not give.

void RechargeController::loadData() {
    requests::ServiceCall::get(kGiftRulesPath)
        .busy(requests::ServiceCall::Busy::Window)
        .send(*this, &RechargeController::giftRulesAnswered, &RechargeController::requestFailed);
}

void RechargeController::giftRulesAnswered(const requests::ServiceCall::Answer& answer) {
    if (!answer) {
        return;
    }
    auto rules = models::Mapper::list<models::DevoteModel>(*answer);
    if (!rules.empty()) {
        data = std::move(rules);
        showGift(givenTheAmountOfMoneyWithSaveMoney(chargeMoney.value_or(otherField->text())));
    }
}

// Choosing the amount.

// One amount at a time: what the screen shows chosen (a preset, or the typed text) is what the
// gift line describes and what "充值" charges. A preset clears the typed text; typing clears the
// preset.

void RechargeController::postMoneyClick(const ui::Button& sender) {
    common::Common::lgoutGetLoad(app::Edition::Personal);
    // A preset tapped while an amount is typed ends the typing first: the last choice wins.
    otherField->resignFirstResponder();
    otherField->setText("");
    std::size_t index = presets_->indexOf(sender);
    chargeMoney = PresetAmounts::kAmounts[index];
    presets_->choose(index);
    showGift(givenTheAmountOfMoneyWithSaveMoney(*chargeMoney));
}

void RechargeController::textFieldValueExchange(ui::TextField& field) {
    showGift(givenTheAmountOfMoneyWithSaveMoney(field.text()));
}

void RechargeController::textFieldDidBeginEditing(ui::TextField& field) {
    liftView(true);
    presets_->choose(std::nullopt);
    chargeMoney.reset();
    showGift(givenTheAmountOfMoneyWithSaveMoney(field.text()));
}

void RechargeController::textFieldDidEndEditing(ui::TextField& field) {
    chargeMoney = field.text();
    // The gift line describes the typed amount, which is now the one chosen; a preset's gift
    // would describe an amount no longer chosen.
    showGift(givenTheAmountOfMoneyWithSaveMoney(field.text()));
    liftView(false);
}

bool RechargeController::textFieldShouldReturn(ui::TextField& field) {
    field.resignFirstResponder();
    return true;
}

// The field takes a key, or a pasted text, only when the amount it makes can still be money.
bool RechargeController::shouldChangeCharactersInRange(ui::TextField& field,
                                                       foundation::TextRange range,
                                                       const std::string& replacement) {
    return RechargeAmount::mayBeTyped(
        foundation::Text::replacingUtf16Range(field.text(), range, replacement));
}

std::string RechargeController::givenTheAmountOfMoneyWithSaveMoney(const std::string& amount) {
    // An amount "充值" would refuse gets no gift: the gift line never promises one for it.
    RechargeGift gift =
        RechargeAmount::accepts(amount) ? GiftComputation::giftFor(data, amount) : RechargeGift{};
    realMoney = gift.perMultiple;
    return gift.total;
}

void RechargeController::showGift(std::string gift) {
    devote = std::move(gift);
    devoteMoney->setText("充值赠送:" + devote + "(元)");
}

void RechargeController::liftView(bool lifted) {
    ui::Rect frame = view()->frame();
    if (lifted == restingTop_.has_value()) {
        return;
    }
    if (lifted) {
        restingTop_ = frame.origin.y;
        frame.origin.y -= kEditingLift;
    } else {
        frame.origin.y = *restingTop_;
        restingTop_.reset();
    }
    ui::Animator::animate(kLiftSeconds, [&] { view()->setFrame(frame); });
}

// Paying.

void RechargeController::rechargeClick() {
    otherField->resignFirstResponder();
    // One payment order at a time: a second tap while one is asked for does nothing.
    if (paymentOrders_.inFlight()) {
        return;
    }
    if (!chargeMoney || chargeMoney->empty()) {
        showToast(kChooseAmount);
        return;
    }
    if (!RechargeAmount::accepts(*chargeMoney)) {
        showToast(kNotAnAmount);
        return;
    }
    sheet_ = ui::ActionSheet::create("", sharedAs<RechargeController>(), "取消", "微信支付",
                                     {"支付宝支付"});
    sheet_->showInView(*view());
}

void RechargeController::actionSheetClickedButton(ui::ActionSheet&, int buttonIndex) {
    sheet_.reset();
    actionSheet_clickedButtonAtIndex(buttonIndex);
}

void RechargeController::actionSheet_clickedButtonAtIndex(int buttonIndex) {
    foundation::Log::write("充值金额 = " + chargeMoney.value_or("") + ", 赠送 = " + realMoney);
    if (buttonIndex == kChatAppButton) {
        requestPaymentOrder(chatPayment_);
    } else if (buttonIndex == kWalletButton) {
        requestPaymentOrder(walletPayment_);
    }
}

void RechargeController::requestPaymentOrder(const std::shared_ptr<RechargePayment>& payment) {
    if (!chargeMoney || !RechargeAmount::accepts(*chargeMoney)) {
        return;
    }
    RechargeAttempt attempt{*chargeMoney, realMoney, devote, {}};
    net::Parameters parameters = net::Parameters::object();
    parameters["puid"] = personalUserId();
    parameters["amount"] = attempt.amount;
    parameters["giftamount"] = attempt.giftPerMultiple;
    requests::ServiceCall::post(payment->orderPath(), std::move(parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .logAnswer("下单结果 = ")
        .refuseWhileInFlight(paymentOrders_)
        .send(
            *this,
            [payment, attempt](RechargeController& screen,
                               const requests::ServiceCall::Answer& answer) {
                screen.paymentOrderAnswered(*payment, attempt, answer);
            },
            &RechargeController::requestFailed);
}

void RechargeController::paymentOrderAnswered(RechargePayment& payment, RechargeAttempt attempt,
                                              const requests::ServiceCall::Answer& answer) {
    if (net::Envelope::code(answer) != kAccepted) {
        showToast(net::Envelope::messageOr(answer));
        return;
    }
    attempt.orderId = net::Envelope::text(net::Envelope::find(answer, "O_ID")).value_or("");
    payment.handOver(*answer, attempt);
}

void RechargeController::paymentTaken(const RechargeAttempt& attempt, const std::string& status) {
    postPayMoney_Andorderid(status, attempt);
}

// The confirmation and the balance the service then holds.

void RechargeController::postPayMoney_Andorderid(const std::string& status,
                                                 const RechargeAttempt& attempt) {
    foundation::Log::write("充值订单 = " + attempt.orderId + ", 支付结果 = " + status);
    net::Parameters parameters = net::Parameters::object();
    parameters["O_ID"] = attempt.orderId;
    parameters["returnMsg"] = kConfirmedMessage;
    parameters["giftamount"] = attempt.gift;
    requests::ServiceCall::post(kConfirmPath, std::move(parameters))
        .send(*this, &RechargeController::confirmationAnswered, &RechargeController::requestFailed);
}

void RechargeController::confirmationAnswered(const requests::ServiceCall::Answer& answer) {
    if (net::Envelope::code(answer) != kAccepted) {
        showToast(net::Envelope::messageOr(answer));
        return;
    }
    // A paid typed amount is done with: the field, the amount and its gift go together. A paid
    // preset stays chosen, as the field holds nothing then.
    otherField->setText("");
    if (!presets_->chosen()) {
        chargeMoney.reset();
        showGift(givenTheAmountOfMoneyWithSaveMoney(""));
    }
    rearchFee();
}

void RechargeController::rearchFee() {
    net::Parameters parameters = net::Parameters::object();
    parameters["puid"] = personalUserId();
    requests::ServiceCall::get(kBalancePath, std::move(parameters))
        .busy(requests::ServiceCall::Busy::Window)
        .failureAlert("系统错误")
        .logAnswer("余额 = ")
        .latestWins(balanceLoads_)
        .send(*this, &RechargeController::balanceAnswered);
}

void RechargeController::balanceAnswered(const requests::ServiceCall::Answer& answer) {
    // Shown exactly as the service writes it; an answer without a balance keeps the one shown.
    if (auto balance = net::Envelope::text(net::Envelope::find(answer, "UserBalance"))) {
        AllMoney->setText(*balance);
        if (balanceChanged) {
            balanceChanged(*balance);
        }
    }
}

void RechargeController::requestFailed(const http::Error& error) {
    foundation::Log::write("Error: " + error.description());
    ui::AlertView::create("提示", error.description(), {}, "知道了")->show();
}

void RechargeController::showToast(const std::string& message) {
    common::SmartUI::showMessage_View(message, *view());
}

// The links and the way back.

void RechargeController::billingRules() {
    if (auto navigation = navigationController()) {
        navigation->push(BilingRulesViewController::create(), true);
    }
}

void RechargeController::clickEnter() {
    if (auto navigation = navigationController()) {
        navigation->push(CZXYViewController::create(), true);
    }
}

void RechargeController::back() {
    returnHomeOrPop(pushType);
}

}  // namespace wallet
