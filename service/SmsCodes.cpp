/*
 * Hands out six-digit codes, either the fixed one or draws from a Mersenne Twister seeded once
 * from std::random_device, and keeps the latest code of each phone until clear.
 */
#include "service/SmsCodes.h"

#include <stdexcept>

namespace service {

SmsCodes::SmsCodes(std::optional<int> fixedCode)
    : fixedCode_(fixedCode), random_(std::random_device{}()) {
    if (fixedCode_ && !isValidCode(*fixedCode_)) {
        throw std::invalid_argument("an SMS code has six digits and does not begin with 0");
    }
}

int SmsCodes::send(const std::string& phone) {
    int code =
        fixedCode_ ? *fixedCode_ : std::uniform_int_distribution<int>(kSmallest, kLargest)(random_);
    // A new send replaces the phone's earlier code, so only the latest one can be read back.
    lastCodes_[phone] = code;
    return code;
}

std::optional<int> SmsCodes::lastSentTo(const std::string& phone) const {
    auto found = lastCodes_.find(phone);
    if (found == lastCodes_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void SmsCodes::clear() {
    lastCodes_.clear();
}

}  // namespace service
