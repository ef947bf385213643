/*
 * Reads the payment platform's settings from a JSON object and keeps the largest recharge in
 * cents. Any missing or wrongly typed key stops construction with std::runtime_error. Chat pay
 * requests are signed by joining the sorted fields, appending the API key, and upper-casing the
 * MD5 hex digest.
 */
#include "service/PaymentSettings.h"

#include <cctype>
#include <stdexcept>

#include "service/Md5.h"

namespace service {

namespace {

// A string is required, so a number or null stored under the key is refused just as an absent key
// is.
std::string textOf(const nlohmann::json& settings, const char* key) {
    if (!settings.is_object() || !settings.contains(key) || !settings[key].is_string()) {
        throw std::runtime_error(std::string("the payment platform lacks the text ") + key);
    }
    return settings[key].get<std::string>();
}

// Only JSON integers pass, so a maxRecharge written as 500.0 or "500" is refused.
long long yuanOf(const nlohmann::json& settings, const char* key) {
    if (!settings.is_object() || !settings.contains(key) || !settings[key].is_number_integer()) {
        throw std::runtime_error(std::string("the payment platform lacks the integer ") + key);
    }
    return settings[key].get<long long>();
}

}  // namespace

// Members are initialised in declaration order, which matches this list, so the first key missing
// in that order is the one named in the error. A maxRecharge of 50000 is stored as 5000000 cents.
PaymentSettings::PaymentSettings(const nlohmann::json& settings)
    : chatAppId_(textOf(settings, "chatAppId")),
      chatPartnerId_(textOf(settings, "chatPartnerId")),
      chatApiKey_(textOf(settings, "chatApiKey")),
      walletPartner_(textOf(settings, "walletPartner")),
      walletSeller_(textOf(settings, "walletSeller")),
      merchantPublicKey_(textOf(settings, "merchantPublicKey")),
      maxRechargeCents_(yuanOf(settings, "maxRecharge") * 100) {}

std::string PaymentSettings::maxRechargeText() const {
    // Integer division drops any cents, so 5000000 cents gives "50000".
    return std::to_string(maxRechargeCents_ / 100);
}

std::string PaymentSettings::chatSign(const std::map<std::string, std::string>& fields) const {
    std::string text;
    // A std::map keeps its keys in ASCII order.
    for (const auto& [key, value] : fields) {
        text += key + "=" + value + "&";
    }
    // For fields {a: "1", b: "2"} the hashed text is "a=1&b=2&key=" followed by the API key. An
    // empty map hashes just "key=" and the key.
    std::string sign = Md5::hex(text + "key=" + chatApiKey_);
    for (char& c : sign) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return sign;
}

}  // namespace service
