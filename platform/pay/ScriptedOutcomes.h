#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "pay/PaymentOutcome.h"

namespace pay {

// Outcomes that a stand-in payment application takes without asking the person: those a test
// queued, one per payment in order, else the one ONDREL_PAY_OUTCOME names ("pay", "fail" or
// "cancel") for runs without a person. With neither, the application shows its panel.
class ScriptedOutcomes {
  public:
    void queue(PaymentOutcome outcome);
    // The outcome for the next payment, when one is scripted; a queued one is used up.
    std::optional<PaymentOutcome> next();
    void clear();

    // The outcome ONDREL_PAY_OUTCOME names; none when it is unset or names none (logged).
    static std::optional<PaymentOutcome> fromEnvironment();

  private:
    std::mutex mutex_;
    std::deque<PaymentOutcome> queued_;
};

}  // namespace pay
