#pragma once

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"
#include "wallet/Wiped.h"

namespace wallet {

struct EvpKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using EvpKey = std::unique_ptr<EVP_PKEY, EvpKeyFree>;

// RSA keys given as Base64 text of their DER encoding, the form in which the application keeps
// them, read in memory: no key is ever written to or read from a file.
class OpenSslKeys {
  public:
    OpenSslKeys() = delete;

    // The DER bytes of a key text given on one line or broken into lines ("\n" or "\r\n"); empty
    // when the rest is not Base64. They, and the copy of the text read on the way, are wiped when
    // they go.
    static Wiped<foundation::Bytes> derOfKeyText(std::string_view keyText);
    // The key text's characters without line breaks, with "\n" after every `lineLength` of them
    // (so a text whose length is a multiple of it ends with "\n"): the body of a PEM text.
    static std::string wrappedLines(std::string_view keyText, std::size_t lineLength);
    // An RSA private key from PKCS #8 (or PKCS #1) DER that passes OpenSSL's consistency check.
    static EvpKey rsaPrivateKey(std::span<const std::uint8_t> der);
    // An RSA public key from its SubjectPublicKeyInfo DER.
    static EvpKey rsaPublicKey(std::span<const std::uint8_t> der);

    // SHA-1 with RSA, PKCS #1 version 1.5: the signature, as long as the key's modulus.
    static std::optional<foundation::Bytes> signSha1(EVP_PKEY& key, std::string_view message);
    static bool verifySha1(EVP_PKEY& key, std::string_view message,
                           std::span<const std::uint8_t> signature);
};

}  // namespace wallet
