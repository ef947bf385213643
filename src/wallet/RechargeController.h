#pragma once

#include <memory>
#include <string>

#include "common/MenuDestinationController.h"
#include "ui/Label.h"

namespace wallet {

// The recharge screen "账户余额". Opened from the side menu (`pushType` true) its back button
// returns to the home stack; pushed by the account screen it pops. The balance shows with two
// decimals; recharging itself comes with the wallet.
class RechargeController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<RechargeController> create() { return make<RechargeController>(); }

    bool pushType = false;
    std::string UserBalance;

  protected:
    RechargeController() : MenuDestinationController("账户余额", true) {}
    void viewDidLoad() override;
    void back() override;
};

}  // namespace wallet
