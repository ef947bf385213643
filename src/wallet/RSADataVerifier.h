#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "wallet/DataVerifier.h"

namespace wallet {

// Checks an RSA signature (SHA-1, PKCS #1 version 1.5, Base64 without URL escaping) against a
// public key given as the Base64 text of its SubjectPublicKeyInfo DER, read in memory.
class RSADataVerifier : public DataVerifier {
  public:
    static std::unique_ptr<RSADataVerifier> initWithPublicKey(std::string keyText);

    std::string algorithmName() const override { return "RSA"; }
    bool verifyString_withSign(std::string_view text, std::string_view signature) const override;

    // The key as PEM text: the public-key begin line, the key's characters without line breaks
    // in lines of 76, the end line and a line break.
    static std::string formatPublicKey(std::string_view keyText);

  private:
    explicit RSADataVerifier(std::string keyText) : publicKey_(std::move(keyText)) {}

    std::string publicKey_;
};

// Whether `signature` (Base64) signs the message's UTF-8 bytes under the public key text.
bool verifySignature(std::string_view message, std::string_view signature,
                     std::string_view publicKeyText);

}  // namespace wallet
