#pragma once

#include <string>

#include "wallet/RechargeAttempt.h"

namespace wallet {

// What a payment path needs of the recharge screen.
class RechargePaymentHost {
  public:
    virtual ~RechargePaymentHost() = default;

    // The payment application reports the attempt paid, with the status it reported ("success",
    // "9000"); the screen confirms the recharge to the service.
    virtual void paymentTaken(const RechargeAttempt& attempt, const std::string& status) = 0;
    // Shows a toast on the screen.
    virtual void showToast(const std::string& message) = 0;
};

}  // namespace wallet
