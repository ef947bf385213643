#pragma once

#include <map>
#include <optional>
#include <string>

namespace service {

// The text that the wallet payment hands to the payment platform: the merchant's order text of
// key="value" pairs joined by "&", then &sign="SIGNATURE"&sign_type="RSA", where SIGNATURE is the
// Base64 of the RSA signature over the order text with "+", "/" and "=" escaped as %2B, %2F, %3D.
class WalletPaymentText {
  public:
    // Nothing when the text has no signature part or is not made of key="value" pairs.
    static std::optional<WalletPaymentText> parse(const std::string& text);

    // The order text exactly as signed: everything before &sign=".
    const std::string& signedContent() const { return signedContent_; }
    // The signature's bytes; empty when its text is not Base64.
    const std::string& signature() const { return signature_; }
    const std::string& signType() const { return signType_; }
    // A value of the order text; "" when absent.
    std::string field(const std::string& key) const;

  private:
    std::string signedContent_;
    std::string signature_;
    std::string signType_;
    std::map<std::string, std::string> fields_;
};

}  // namespace service
