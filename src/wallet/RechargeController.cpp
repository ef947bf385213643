#include "wallet/RechargeController.h"

#include "foundation/Text.h"
#include "ui/NavigationController.h"

namespace wallet {

void RechargeController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    double width = view()->bounds().width();
    auto balance = ui::Label::create(
        "账户余额：" + foundation::Text::fixed(foundation::Text::doubleValue(UserBalance), 2),
        {15, 20, width - 30, 30});
    balance->setFont(ui::Font::system(17));
    view()->addSubview(balance);
}

void RechargeController::back() {
    if (pushType) {
        returnHome();
    } else if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace wallet
