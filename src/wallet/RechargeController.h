#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/MenuDestinationController.h"
#include "models/DevoteModel.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/ActionSheet.h"
#include "ui/ActionSheetDelegate.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TextFieldDelegate.h"
#include "wallet/ChatAppPayment.h"
#include "wallet/PresetAmounts.h"
#include "wallet/RechargePaymentHost.h"
#include "wallet/WalletPayment.h"

namespace wallet {

// The recharge screen "账户余额": the balance, six preset amounts and a field for any other
// amount, the gift the service's rules add ("充值赠送:30.00(元)"), links to the gift rules and
// the recharge agreement, and "充值", which asks for the payment application ("微信支付",
// "支付宝支付") and pays through it.
//
//   auto recharge = RechargeController::create();
//   recharge->UserBalance = menuModel.UserBalance.value_or("");
//   recharge->pushType = true;  // opened from the side menu: back returns to the home stack
//
// A payment runs: payment order from the service -> the payment application -> its outcome ->
// the confirmation "PersonalUser/RechargeAmount" -> the balance as the service then holds it. The
// service credits the balance when the payment is taken; this screen never changes the balance
// on its own. Money stays exact: amounts travel as the decimal text the person chose, gifts are
// worked out in whole cents (GiftComputation), and the amount field takes only what money is
// typed with (RechargeAmount). "充值" asks "请选择充值金额" when no amount is chosen, and refuses
// a typed text that is no amount to pay (".", "0") with "请输入正确的充值金额".
class RechargeController : public common::MenuDestinationController,
                           public ui::TextFieldDelegate,
                           public ui::ActionSheetDelegate,
                           public RechargePaymentHost {
  public:
    static constexpr const char* kGiftRulesPath = "PersonalUser/GetPresetruleSetting";
    static constexpr const char* kConfirmPath = "PersonalUser/RechargeAmount";
    static constexpr const char* kBalancePath = "PersonalOrder/GetOrderStatisticById";
    // The sheet's buttons, numbered as the sheet numbers them.
    static constexpr int kChatAppButton = 0;
    static constexpr int kWalletButton = 1;

    static std::shared_ptr<RechargeController> create() { return make<RechargeController>(); }

    // Set by the opener before the view loads.
    std::string UserBalance;
    bool pushType = false;
    // Told the balance as the service states it after a confirmed recharge, so that an opener
    // that shows the balance shows the one this screen ends with; optional.
    std::function<void(const std::string& balance)> balanceChanged;

    // The amount chosen, as decimal text; none until a preset or the end of typing.
    std::optional<std::string> chargeMoney;
    // The gift of the last amount worked out, and its gift per multiple.
    std::string devote = "0";
    std::string realMoney = "0";
    // The gift rules in the service's order.
    std::vector<models::DevoteModel> data;

    std::shared_ptr<ui::Label> AllMoney;
    std::shared_ptr<ui::Label> devoteMoney;
    std::shared_ptr<ui::TextField> otherField;
    const PresetAmounts& presets() const { return *presets_; }
    // The payment-method sheet while it is shown.
    const std::shared_ptr<ui::ActionSheet>& paymentSheet() const { return sheet_; }
    const ChatAppPayment& chatPayment() const { return *chatPayment_; }

    // The actions.
    void postMoneyClick(const ui::Button& sender);
    void textFieldValueExchange(ui::TextField& field);
    void rechargeClick();
    void actionSheet_clickedButtonAtIndex(int buttonIndex);
    void billingRules();
    void clickEnter();

    // The gift of an amount text under the rules held; sets `realMoney` to its gift per multiple.
    std::string givenTheAmountOfMoneyWithSaveMoney(const std::string& amount);

    // Confirms a paid attempt to the service, then reloads the balance. `status` is what the
    // payment application reported; the signed order text never reaches the log.
    void postPayMoney_Andorderid(const std::string& status, const RechargeAttempt& attempt);
    void rearchFee();

    void textFieldDidBeginEditing(ui::TextField& field) override;
    void textFieldDidEndEditing(ui::TextField& field) override;
    bool textFieldShouldReturn(ui::TextField& field) override;
    bool shouldChangeCharactersInRange(ui::TextField& field, foundation::TextRange range,
                                       const std::string& replacement) override;
    void actionSheetClickedButton(ui::ActionSheet& sheet, int buttonIndex) override;
    void paymentTaken(const RechargeAttempt& attempt, const std::string& status) override;
    void showToast(const std::string& message) override;

  protected:
    RechargeController() : MenuDestinationController("账户余额", true) {}
    void viewDidLoad() override;
    void back() override;

  private:
    void createNaviController();
    void createBackView();
    void createBalanceBand(double width);
    double createChoiceBand(double width);
    void createAmountField(double top, double width);
    void createAgreement(double top, double width);
    void loadData();
    void giftRulesAnswered(const requests::ServiceCall::Answer& answer);
    void showGift(std::string gift);
    // Moves the screen up while the amount is typed, so that the field stays above the
    // keyboard, and back to where it rested.
    void liftView(bool lifted);

    void requestPaymentOrder(const std::shared_ptr<RechargePayment>& payment);
    void paymentOrderAnswered(RechargePayment& payment, RechargeAttempt attempt,
                              const requests::ServiceCall::Answer& answer);
    void confirmationAnswered(const requests::ServiceCall::Answer& answer);
    void balanceAnswered(const requests::ServiceCall::Answer& answer);
    void requestFailed(const http::Error& error);

    std::unique_ptr<PresetAmounts> presets_;
    std::shared_ptr<ui::ActionSheet> sheet_;
    std::shared_ptr<ChatAppPayment> chatPayment_;
    std::shared_ptr<WalletPayment> walletPayment_;
    requests::CallSlot paymentOrders_;
    requests::CallSlot balanceLoads_;
    std::optional<double> restingTop_;
};

}  // namespace wallet
