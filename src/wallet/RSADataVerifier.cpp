#include "wallet/RSADataVerifier.h"

#include "wallet/Base64.h"
#include "wallet/OpenSslKeys.h"

namespace wallet {

namespace {

constexpr std::size_t kPemLineLength = 76;

}  // namespace

std::unique_ptr<RSADataVerifier> RSADataVerifier::initWithPublicKey(std::string keyText) {
    return std::unique_ptr<RSADataVerifier>(new RSADataVerifier(std::move(keyText)));
}

bool RSADataVerifier::verifyString_withSign(std::string_view text,
                                            std::string_view signature) const {
    return verifySignature(text, signature, publicKey_);
}

bool verifySignature(std::string_view message, std::string_view signature,
                     std::string_view publicKeyText) {
    auto key = OpenSslKeys::rsaPublicKey(OpenSslKeys::derOfKeyText(publicKeyText).get());
    auto bytes = decodeBase64(signature);
    return key && !bytes.empty() && OpenSslKeys::verifySha1(*key, message, bytes);
}

std::string RSADataVerifier::formatPublicKey(std::string_view keyText) {
    return "-----BEGIN PUBLIC KEY-----\n" + OpenSslKeys::wrappedLines(keyText, kPemLineLength) +
           "\n-----END PUBLIC KEY-----\n";
}

}  // namespace wallet
