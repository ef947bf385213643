#include "pay/WalletApi.h"

#include "foundation/Url.h"

namespace pay {

namespace {

std::vector<std::string>& processed() {
    static std::vector<std::string> urls;
    return urls;
}

}  // namespace

void WalletApi::processOrderWithPaymentResult(const std::string& url, const Handler& standby) {
    processed().push_back(url);
    Result result;
    if (auto parsed = foundation::Url::parse(url)) {
        for (const auto& [key, value] : parsed->queryItems()) {
            result[key] = value;
        }
    }
    if (standby) {
        standby(result);
    }
}

const std::vector<std::string>& WalletApi::processedUrls() {
    return processed();
}

void WalletApi::resetForTesting() {
    processed().clear();
}

}  // namespace pay
