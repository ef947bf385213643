#pragma once

#include <optional>
#include <string>

#include "wallet/DataSigner.h"
#include "wallet/Order.h"

namespace wallet {

// The text handed to the wallet application: the order text followed by its signature and the
// signature's type, `<order text>&sign="<signature>"&sign_type="<type>"`.
class PaymentText {
  public:
    PaymentText() = delete;

    // None when the order's text would not say what its fields say (a value holding a double
    // quote, which could add keys to what is signed) or when signing fails. The reason is
    // logged; the key and the signature are not.
    static std::optional<std::string> signedOrder(const Order& order, const DataSigner& signer);
};

}  // namespace wallet
