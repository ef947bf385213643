/*
 * Verifies an RSA SHA-1 signature with OpenSSL: the Base64 key text is decoded and parsed into a
 * key object, a SHA-1 digest-verify context is set up, and the signature bytes are checked against
 * the message.
 */
#include "service/RsaSignature.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "service/Base64.h"

namespace service {

namespace {

// Deleters that let unique_ptr free the OpenSSL key and context on every return path, early
// failures included.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::unique_ptr<EVP_PKEY, KeyFree> publicKeyOf(const std::string& base64) {
    auto der = Base64::decode(base64);
    if (!der || der->empty()) {
        return nullptr;
    }
    // d2i_PUBKEY moves the pointer it is given past what it reads, so it gets a copy of the buffer
    // pointer.
    const auto* bytes = reinterpret_cast<const unsigned char*>(der->data());
    std::unique_ptr<EVP_PKEY, KeyFree> key(
        d2i_PUBKEY(nullptr, &bytes, static_cast<long>(der->size())));
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        return nullptr;
    }
    return key;
}

}  // namespace

bool RsaSignature::verifies(const std::string& publicKeyBase64, const std::string& message,
                            const std::string& signature) {
    auto key = publicKeyOf(publicKeyBase64);
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!key || !context || signature.empty() ||
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1) {
        return false;
    }
    // EVP_DigestVerify answers 1 for a match, 0 for a mismatch and a negative value on error; only
    // 1 counts.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

}  // namespace service
