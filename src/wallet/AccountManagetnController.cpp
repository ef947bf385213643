#include "wallet/AccountManagetnController.h"

#include "common/Theme.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "wallet/RechargeController.h"

namespace wallet {

void AccountManagetnController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    double width = view()->bounds().width();
    auto row = ui::View::create({0, 20, width, 44});
    row->setBackgroundColor(ui::Color::white());
    row->addSubview(ui::Label::create("账户余额", {15, 0, 80, 44}));
    row->addSubview(ui::Label::create(userbalance, {95, 0, width - 180, 44}));
    auto recharge = ui::Button::create();
    recharge->setFrame({width - 75, 7, 60, 30});
    recharge->setTitle("充值");
    recharge->setTitleColor(common::Theme::linkBlue());
    recharge->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] { openRecharge(); }));
    row->addSubview(recharge);
    view()->addSubview(row);
}

void AccountManagetnController::openRecharge() {
    auto recharge = RechargeController::create();
    recharge->pushType = false;
    recharge->UserBalance = userbalance;
    if (auto navigation = navigationController()) {
        navigation->push(recharge, true);
    }
}

}  // namespace wallet
