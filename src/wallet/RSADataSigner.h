#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "wallet/DataSigner.h"
#include "wallet/Wiped.h"

namespace wallet {

// Signs a payment order's text with the merchant's RSA private key: SHA-1, PKCS #1 version 1.5,
// Base64, then URL escaping. The key is the Base64 text of its PKCS #8 DER encoding, on one line
// or broken into lines. It is read in memory for every signature and never written anywhere,
// nor logged; every copy of it the signer makes is wiped when it goes.
class RSADataSigner : public DataSigner {
  public:
    static std::unique_ptr<RSADataSigner> initWithPrivateKey(std::string keyText);

    std::string algorithmName() const override { return "RSA"; }
    // The escaped Base64 signature of the text's UTF-8 bytes; none when the key cannot be read
    // or signing fails.
    std::optional<std::string> signString(std::string_view text) const override;

    // The key as PEM text: the PKCS #8 begin line, the key's characters without line breaks in
    // lines of 79, and the end line with no line break after it. Signing does not need it.
    static std::string formatPrivateKey(std::string_view keyText);
    // Escapes every character but letters, digits and "-._~" as UTF-8 "%XX"; on Base64 text
    // that turns "+", "/" and "=" into "%2B", "%2F" and "%3D".
    static std::string urlEncodedString(std::string_view text);

  private:
    explicit RSADataSigner(std::string keyText) : privateKey_(std::move(keyText)) {}

    Wiped<std::string> privateKey_;
};

// A signer for the key text.
std::unique_ptr<RSADataSigner> makeRsaDataSigner(std::string keyText);

}  // namespace wallet
