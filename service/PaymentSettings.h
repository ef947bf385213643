#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// The payment platform's settings of the demo data ("paymentPlatform"): the chat application's
// merchant (app id, partner id, the key that signs its pay requests), the wallet merchant
// (partner, seller account, its RSA public key) and the largest recharge. Demo values only.
class PaymentSettings {
  public:
    // Throws std::runtime_error when a setting is missing or of the wrong kind.
    explicit PaymentSettings(const nlohmann::json& settings);

    const std::string& chatAppId() const { return chatAppId_; }
    const std::string& chatPartnerId() const { return chatPartnerId_; }
    const std::string& walletPartner() const { return walletPartner_; }
    const std::string& walletSeller() const { return walletSeller_; }
    // The wallet merchant's public key: SubjectPublicKeyInfo DER in Base64 on one line.
    const std::string& merchantPublicKey() const { return merchantPublicKey_; }
    long long maxRechargeCents() const { return maxRechargeCents_; }
    // The largest recharge in yuan as the refusal names it ("50000").
    std::string maxRechargeText() const;

    // The sign of a chat pay request: the upper-case hexadecimal MD5 of its fields as
    // "key=value" joined by "&" in the keys' ASCII order, followed by "&key=" and the API key.
    std::string chatSign(const std::map<std::string, std::string>& fields) const;

  private:
    std::string chatAppId_;
    std::string chatPartnerId_;
    std::string chatApiKey_;
    std::string walletPartner_;
    std::string walletSeller_;
    std::string merchantPublicKey_;
    long long maxRechargeCents_;
};

}  // namespace service
