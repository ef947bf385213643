#pragma once

#include <optional>
#include <string>

#include "pay/WalletApi.h"
#include "wallet/RechargePayment.h"

namespace wallet {

// The wallet application's payment ("支付宝支付"). The service only issues a trade number
// ("PersonalUser/GetPaymentOrderNo"); this payment writes the order text, signs it with the
// merchant's key and hands it to the wallet application, whose callback reports the outcome
// once the wallet application has reopened this one. Only "resultStatus" 9000 is a payment;
// any other outcome (a failure, a cancellation) leaves everything as it was, without a word.
class WalletPayment : public RechargePayment {
  public:
    static constexpr const char* kOrderPath = "PersonalUser/GetPaymentOrderNo";
    static constexpr int kPaidStatus = 9000;

    explicit WalletPayment(std::weak_ptr<RechargePaymentHost> host);

    const char* orderPath() const override { return kOrderPath; }
    void handOver(const net::Json& answer, const RechargeAttempt& attempt) override;

    // The signed payment text of the attempt's order: the order text, its escaped signature and
    // "RSA"; none when it cannot be signed (logged, never shown).
    static std::optional<std::string> paymentText(const RechargeAttempt& attempt);

    // Signs the attempt's order, whose trade number is its "O_ID", and hands it to the wallet
    // application. The pending callback keeps the screen until the outcome arrives.
    void payandOrderid(const RechargeAttempt& attempt);

  private:
    static void paymentAnswered(RechargePaymentHost& screen, const RechargeAttempt& attempt,
                                const pay::WalletApi::Result& result);
};

}  // namespace wallet
