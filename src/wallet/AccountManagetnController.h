#pragma once

#include <memory>
#include <string>

#include "common/MenuDestinationController.h"

namespace wallet {

// The account screen "账户管理": the balance as the menu gave it, beside "账户余额", and "充值",
// which pushes the recharge screen. Cards and the rest come with the wallet.
class AccountManagetnController : public common::MenuDestinationController {
  public:
    static std::shared_ptr<AccountManagetnController> create() {
        return make<AccountManagetnController>();
    }

    std::string userbalance;

  protected:
    AccountManagetnController() : MenuDestinationController("账户管理", true) {}
    void viewDidLoad() override;

  private:
    void openRecharge();
};

}  // namespace wallet
