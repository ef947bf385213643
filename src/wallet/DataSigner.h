#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wallet {

// Signs the text of a payment order for the wallet payment.
class DataSigner {
  public:
    virtual ~DataSigner() = default;

    // The signature type that goes with the signature ("RSA").
    virtual std::string algorithmName() const = 0;
    // The signature as it travels in the payment text; none when signing fails.
    virtual std::optional<std::string> signString(std::string_view text) const = 0;
};

}  // namespace wallet
