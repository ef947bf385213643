#include "wallet/RSADataSigner.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "wallet/Base64.h"
#include "wallet/OpenSslKeys.h"

namespace wallet {

namespace {

constexpr std::size_t kPemLineLength = 79;

}  // namespace

std::unique_ptr<RSADataSigner> RSADataSigner::initWithPrivateKey(std::string keyText) {
    return std::unique_ptr<RSADataSigner>(new RSADataSigner(std::move(keyText)));
}

std::unique_ptr<RSADataSigner> makeRsaDataSigner(std::string keyText) {
    return RSADataSigner::initWithPrivateKey(std::move(keyText));
}

std::optional<std::string> RSADataSigner::signString(std::string_view text) const {
    auto key = OpenSslKeys::rsaPrivateKey(OpenSslKeys::derOfKeyText(privateKey_.get()).get());
    if (!key) {
        foundation::Log::write("rsa_private read error : private key is NULL");
        return std::nullopt;
    }
    auto signature = OpenSslKeys::signSha1(*key, text);
    if (!signature) {
        return std::nullopt;
    }
    return urlEncodedString(encodeBase64(*signature));
}

std::string RSADataSigner::formatPrivateKey(std::string_view keyText) {
    constexpr std::string_view kBegin = "-----BEGIN PRIVATE KEY-----\n";
    constexpr std::string_view kEnd = "\n-----END PRIVATE KEY-----";
    Wiped<std::string> lines(OpenSslKeys::wrappedLines(keyText, kPemLineLength));
    // Sized once, so that no outgrown buffer with the key in it is freed unwiped.
    std::string pem;
    pem.reserve(kBegin.size() + lines.get().size() + kEnd.size());
    pem.append(kBegin).append(lines.get()).append(kEnd);
    return pem;
}

std::string RSADataSigner::urlEncodedString(std::string_view text) {
    return foundation::Text::percentEscape(text);
}

}  // namespace wallet
