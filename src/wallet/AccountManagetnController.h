#pragma once

#include <memory>
#include <string>

#include "common/MenuDestinationController.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace wallet {

// The account screen "账户管理", opened from the personal side menu: one white band with
// "账户余额", the balance exactly as the menu handed it over (no unit, no rounding), and "充值",
// which pushes the recharge screen on this screen's own stack. The balance is shown as it was at
// the opening until a recharge made from here changes it: back from the recharge screen, it is
// the balance that screen ended with. The back button returns to the home stack.
class AccountManagetnController : public common::MenuDestinationController {
  public:
    // The tag of "充值"; any other sender of `CardClick` opens the card entry.
    static constexpr int kRechargeTag = 10;

    static std::shared_ptr<AccountManagetnController> create() {
        return make<AccountManagetnController>();
    }

    // The balance text; set before the view loads, and by a recharge made from here. Empty when
    // the menu had no balance yet.
    std::string userbalance;
    std::shared_ptr<ui::Label> userbalaceLabel;

    // "充值" (tag 10) pushes the recharge screen; any other tag pushes the card-number screen.
    void CardClick(const ui::Button& sender);

  protected:
    AccountManagetnController() : MenuDestinationController("账户管理", true) {}
    void viewDidLoad() override;

  private:
    void createBackView();
    void showBalance(const std::string& balance);
};

}  // namespace wallet
