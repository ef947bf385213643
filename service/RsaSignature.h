#pragma once

#include <string>

namespace service {

// Checks a signature that a merchant made with its RSA private key over SHA-1 (PKCS #1 v1.5),
// as the wallet payment signs its order text.
class RsaSignature {
  public:
    // Whether `signature` (raw bytes) signs `message` under the public key, given as
    // SubjectPublicKeyInfo DER in Base64. A key that cannot be read, or is not RSA, verifies
    // nothing.
    static bool verifies(const std::string& publicKeyBase64, const std::string& message,
                         const std::string& signature);
};

}  // namespace service
