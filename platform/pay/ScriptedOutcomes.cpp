/*
 * Supplies scripted answers for payment panels. Queued outcomes are used first, in the order
 * queued and each once, under a mutex. When none remain, every call falls back to the environment,
 * which scripts all requests alike.
 */
#include "pay/ScriptedOutcomes.h"

#include <cstdlib>
#include <string_view>

#include "foundation/Log.h"

namespace pay {

void ScriptedOutcomes::queue(PaymentOutcome outcome) {
    std::lock_guard lock(mutex_);
    queued_.push_back(outcome);
}

std::optional<PaymentOutcome> ScriptedOutcomes::next() {
    {
        std::lock_guard lock(mutex_);
        if (!queued_.empty()) {
            auto outcome = queued_.front();
            queued_.pop_front();
            return outcome;
        }
    }
    // Read outside the lock, and consulted again on each call.
    return fromEnvironment();
}

void ScriptedOutcomes::clear() {
    std::lock_guard lock(mutex_);
    queued_.clear();
}

std::optional<PaymentOutcome> ScriptedOutcomes::fromEnvironment() {
    const char* value = std::getenv("ONDREL_PAY_OUTCOME");
    // Unset or empty means no script, so the panel asks the person.
    if (!value || !*value) {
        return std::nullopt;
    }
    std::string_view name(value);
    if (name == "pay") {
        return PaymentOutcome::Paid;
    }
    if (name == "fail") {
        return PaymentOutcome::Failed;
    }
    if (name == "cancel") {
        return PaymentOutcome::Cancelled;
    }
    // An unknown name is logged on every call and treated like no script.
    foundation::Log::write("ONDREL_PAY_OUTCOME names no outcome (pay, fail, cancel): " +
                           std::string(name));
    return std::nullopt;
}

}  // namespace pay
