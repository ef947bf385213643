/*
 * Builds the account screen and keeps its balance label in step with recharges. On load it adds
 * one white band with a caption, the balance label and a recharge button. A tap on the button goes
 * through CardClick, which pushes the recharge screen with the current balance and a callback.
 * When that screen reports a new balance, showBalance stores it in userbalance and writes it into
 * the label. userbalance has to be set before the view loads, because createBackView reads it only
 * once.
 */
#include "wallet/AccountManagetnController.h"

#include "common/Theme.h"
#include "ui/NavigationController.h"
#include "wallet/CreaditCardController.h"
#include "wallet/RechargeController.h"

namespace wallet {

namespace {

constexpr double kBandTop = 10;
constexpr double kBandHeight = 40;
constexpr double kInset = 10;
constexpr double kCaptionWidth = 100;
constexpr double kBalanceWidth = 180;
constexpr double kRechargeWidth = 50;

std::shared_ptr<ui::Label> bandLabel(const std::string& text, const ui::Rect& frame) {
    auto label = ui::Label::create(text, frame);
    label->setFont(ui::Font::system(15));
    label->setTextColor(ui::Color::black());
    return label;
}

}  // namespace

void AccountManagetnController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    view()->setBackgroundColor(common::Theme::formBackground());
    createBackView();
}

void AccountManagetnController::createBackView() {
    double width = view()->bounds().width();
    auto band = ui::View::create({0, kBandTop, width, kBandHeight});
    band->setBackgroundColor(ui::Color::white());
    band->addSubview(bandLabel("账户余额", {kInset, 0, kCaptionWidth, kBandHeight}));
    // The balance label starts at 10 + 100 + 10 = 120 points and is 180 wide, so it ends at 300.
    userbalaceLabel =
        bandLabel(userbalance, {kInset + kCaptionWidth + kInset, 0, kBalanceWidth, kBandHeight});
    band->addSubview(userbalaceLabel);

    // The button's right edge sits kInset in from the band's right edge. On a 375-wide view it
    // spans 315 to 365.
    auto recharge = ui::Button::create(
        ui::ButtonType::Custom, {width - kInset - kRechargeWidth, 0, kRechargeWidth, kBandHeight});
    recharge->setTitle("充值");
    recharge->setTitleColor(ui::Color::black());
    recharge->setTag(kRechargeTag);
    recharge->onTap(whileAlive([this](const ui::Button& sender) { CardClick(sender); }));
    band->addSubview(recharge);
    view()->addSubview(band);
}

void AccountManagetnController::CardClick(const ui::Button& sender) {
    auto navigation = navigationController();
    // With no navigation controller there is nowhere to push, so the tap is ignored.
    if (!navigation) {
        return;
    }
    if (sender.tag() == kRechargeTag) {
        auto recharge = RechargeController::create();
        // The recharge screen starts from the balance this screen shows.
        recharge->UserBalance = userbalance;
        recharge->pushType = false;
        recharge->balanceChanged =
            whileAlive([this](const std::string& balance) { showBalance(balance); });
        navigation->push(recharge, true);
    } else {
        navigation->push(CreaditCardController::create(), true);
    }
}

void AccountManagetnController::showBalance(const std::string& balance) {
    userbalance = balance;
    // userbalaceLabel is set only in createBackView, so this relies on the view having loaded. Its
    // one caller is the callback made after a tap on the band's button.
    userbalaceLabel->setText(balance);
}

}  // namespace wallet
