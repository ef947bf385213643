#pragma once

#include <string>

#include "pay/PaymentSession.h"

namespace pay {

// A payment in the wallet application's stand-in. Its panel shows the order text's total fee; it
// reopens this application with "<scheme>://safepay/?resultStatus=<status>&result=<text>&memo=
// <text>": 9000 paid, 4000 failed or refused by the platform, 6000 cancelled.
class WalletPaySession : public PaymentSession {
  public:
    static constexpr const char* kTitle = "支付宝（模拟）";
    static constexpr const char* kSourceApplication = "ondrel.stand-in.wallet";

    WalletPaySession(std::string orderString, std::string scheme)
        : orderString_(std::move(orderString)), scheme_(std::move(scheme)) {}

    // The value of `key="value"` in an order text; empty when the key is missing.
    static std::string orderValue(const std::string& orderString, const std::string& key);

  protected:
    void describe(std::function<void(std::string message)> done) override;
    void settle(Reopen reopen) override;
    std::string returnURL(PaymentOutcome outcome) const override;
    std::string sourceApplication() const override { return kSourceApplication; }

  private:
    std::string returnURL(const std::string& status, const std::string& result,
                          const std::string& memo) const;

    std::string orderString_;
    std::string scheme_;
};

}  // namespace pay
