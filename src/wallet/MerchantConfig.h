#pragma once

#include <string_view>

namespace wallet {

// The merchant account under which the wallet payment is taken, and the scheme under which the
// wallet application reopens this one. All of it belongs to the project's demo merchant: the
// payment platform of the stand-in service knows the same partner, seller and public key.
class MerchantConfig {
  public:
    MerchantConfig() = delete;

    static constexpr std::string_view kPartner = "2088000000000001";
    static constexpr std::string_view kSeller = "wallet@ondrel.example";
    static constexpr std::string_view kNotifyURL = "http://pay.ondrel.example/wallet/notify";
    static constexpr std::string_view kShowURL = "http://m.wallet.ondrel.example/";
    // The scheme the application registers to be reopened with ("ondrel://safepay/...").
    static constexpr std::string_view kAppScheme = "ondrel";

    // The merchant's private key: Base64 of its PKCS #8 DER encoding, one line.
    static std::string_view privateKey();
};

}  // namespace wallet
