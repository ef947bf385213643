#pragma once

#include <memory>

#include "net/ZOTAHttp.h"
#include "wallet/RechargeAttempt.h"
#include "wallet/RechargePaymentHost.h"

namespace wallet {

// One of the two ways of paying a recharge. The screen asks the service for a payment order on
// the path's `orderPath()`; with an order granted, the path hands the payment to its payment
// application and reports a paid attempt back to the screen (`RechargePaymentHost`).
class RechargePayment {
  public:
    virtual ~RechargePayment() = default;

    // The service path that prepares this kind of payment order, posted with "puid", "amount"
    // and "giftamount".
    virtual const char* orderPath() const = 0;
    // Hands the attempt to the payment application; `answer` is the service's order answer with
    // "Code" 1, and the attempt carries its "O_ID" already.
    virtual void handOver(const net::Json& answer, const RechargeAttempt& attempt) = 0;

  protected:
    explicit RechargePayment(std::weak_ptr<RechargePaymentHost> host) : host_(std::move(host)) {}

    std::shared_ptr<RechargePaymentHost> host() const { return host_.lock(); }

  private:
    std::weak_ptr<RechargePaymentHost> host_;
};

}  // namespace wallet
