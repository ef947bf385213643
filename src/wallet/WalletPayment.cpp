/*
 * Pays a recharge through the wallet application. handOver ignores the service's answer and signs
 * an order built from the attempt's trade number and amount, and payOrder then passes that order
 * to the wallet application. The pending callback holds the screen until it runs. It logs only the
 * reported status and calls paymentTaken only for status 9000; any other outcome ends silently.
 */
#include "wallet/WalletPayment.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "wallet/MerchantConfig.h"
#include "wallet/PaymentText.h"
#include "wallet/RSADataSigner.h"
#include "wallet/RechargeOrder.h"

namespace wallet {

WalletPayment::WalletPayment(std::weak_ptr<RechargePaymentHost> host)
    : RechargePayment(std::move(host)) {}

// The trade number is already in attempt.orderId, so the answer adds nothing here.
void WalletPayment::handOver(const net::Json& /*answer*/, const RechargeAttempt& attempt) {
    payandOrderid(attempt);
}

std::optional<std::string> WalletPayment::paymentText(const RechargeAttempt& attempt) {
    auto signer = makeRsaDataSigner(std::string(MerchantConfig::privateKey()));
    if (!signer) {
        return std::nullopt;
    }
    return PaymentText::signedOrder(makeRechargeOrder(attempt.orderId, attempt.amount), *signer);
}

void WalletPayment::payandOrderid(const RechargeAttempt& attempt) {
    auto text = paymentText(attempt);
    auto screen = host();
    // Without signed text or a living screen no payment starts, and nothing is shown.
    if (!text || !screen) {
        return;
    }
    pay::WalletApi::defaultService().payOrder(
        *text, std::string(MerchantConfig::kAppScheme),
        [screen, attempt](const pay::WalletApi::Result& result) {
            paymentAnswered(*screen, attempt, result);
        });
}

void WalletPayment::paymentAnswered(RechargePaymentHost& screen, const RechargeAttempt& attempt,
                                    const pay::WalletApi::Result& result) {
    // The result text holds the signed order; only the status is worth a log line.
    auto status = result.find("resultStatus");
    std::string statusText = status == result.end() ? "(null)" : status->second;
    foundation::Log::write("wallet payment resultStatus = " + statusText);
    // The status text is compared as an integer, so "9000" passes.
    if (foundation::Text::intValue(statusText) != kPaidStatus) {
        return;
    }
    screen.paymentTaken(attempt, statusText);
}

}  // namespace wallet
