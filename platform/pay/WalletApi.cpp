/*
 * Keeps one process-wide payment service: each order is recorded, any payment under way is
 * withdrawn and replaced by a new session started with the next scripted outcome, and each return
 * URL is decoded into a key-value result that goes to the pending callback or, failing that, to
 * the standby handler.
 */
#include "pay/WalletApi.h"

#include <utility>

#include "foundation/Url.h"
#include "pay/WalletPaySession.h"

namespace pay {

WalletApi& WalletApi::defaultService() {
    static WalletApi service;
    return service;
}

void WalletApi::payOrder(const std::string& orderString, const std::string& fromScheme,
                         Handler callback) {
    payOrders_.add({orderString, fromScheme});
    // The older session is withdrawn first, and its callback is overwritten just below, so it is
    // never called.
    if (session_) {
        session_->withdraw();
    }
    pending_ = std::move(callback);
    session_ = std::make_shared<WalletPaySession>(orderString, fromScheme);
    session_->start(WalletPaySession::kTitle, outcomes_.next());
}

void WalletApi::processOrderWithPaymentResult(const std::string& url, const Handler& standby) {
    processedUrls_.add(url);
    Result result;
    // A URL that does not parse still reaches the callback, with an empty result.
    if (auto parsed = foundation::Url::parse(url)) {
        for (const auto& [key, value] : parsed->queryItems()) {
            result[key] = value;
        }
    }
    // Clearing the session and taking the pending callback out before calling it lets the callback
    // start a new payment without that payment being wiped afterwards.
    session_.reset();
    if (auto callback = std::exchange(pending_, nullptr)) {
        callback(result);
    } else if (standby) {
        standby(result);
    }
}

void WalletApi::resetForTesting() {
    auto& service = defaultService();
    if (auto session = std::exchange(service.session_, nullptr)) {
        session->withdraw();
    }
    service.pending_ = nullptr;
    service.outcomes_.clear();
    service.payOrders_.clear();
    service.processedUrls_.clear();
}

}  // namespace pay
