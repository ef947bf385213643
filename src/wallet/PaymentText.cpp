#include "wallet/PaymentText.h"

#include "foundation/Log.h"

namespace wallet {

std::optional<std::string> PaymentText::signedOrder(const Order& order, const DataSigner& signer) {
    if (!order.isUnambiguous()) {
        foundation::Log::write("PaymentText: an order value holds a double quote; not signed");
        return std::nullopt;
    }
    std::string text = order.description();
    auto signature = signer.signString(text);
    if (!signature) {
        return std::nullopt;
    }
    return text + "&sign=\"" + *signature + "\"&sign_type=\"" + signer.algorithmName() + '"';
}

}  // namespace wallet
