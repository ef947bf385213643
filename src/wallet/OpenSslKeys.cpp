#include "wallet/OpenSslKeys.h"

#include <openssl/x509.h>

#include <climits>

#include "wallet/Base64.h"

namespace wallet {

namespace {

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

struct KeyContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, KeyContextFree>;

EvpKey onlyRsa(EvpKey key) {
    if (key && EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
        return nullptr;
    }
    return key;
}

bool fitsInt(std::size_t size) {
    return size <= static_cast<std::size_t>(INT_MAX);
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Wiped<foundation::Bytes> OpenSslKeys::derOfKeyText(std::string_view keyText) {
    Wiped<std::string> oneLine(wrappedLines(keyText, 0));
    return Wiped<foundation::Bytes>(Base64::decodeString(oneLine.get()));
}

std::string OpenSslKeys::wrappedLines(std::string_view keyText, std::size_t lineLength) {
    std::string lines;
    lines.reserve(keyText.size() + (lineLength > 0 ? keyText.size() / lineLength : 0));
    std::size_t onLine = 0;
    for (char c : keyText) {
        if (c == '\n' || c == '\r') {
            continue;
        }
        lines.push_back(c);
        if (++onLine == lineLength) {
            lines.push_back('\n');
            onLine = 0;
        }
    }
    return lines;
}

EvpKey OpenSslKeys::rsaPrivateKey(std::span<const std::uint8_t> der) {
    if (der.empty() || !fitsInt(der.size())) {
        return nullptr;
    }
    const unsigned char* cursor = der.data();
    auto key = onlyRsa(EvpKey(d2i_AutoPrivateKey(nullptr, &cursor, static_cast<long>(der.size()))));
    if (!key) {
        return nullptr;
    }
    KeyContext check(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!check || EVP_PKEY_check(check.get()) != 1) {
        return nullptr;
    }
    return key;
}

EvpKey OpenSslKeys::rsaPublicKey(std::span<const std::uint8_t> der) {
    if (der.empty() || !fitsInt(der.size())) {
        return nullptr;
    }
    const unsigned char* cursor = der.data();
    return onlyRsa(EvpKey(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()))));
}

std::optional<foundation::Bytes> OpenSslKeys::signSha1(EVP_PKEY& key, std::string_view message) {
    DigestContext context(EVP_MD_CTX_new());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, &key) != 1) {
        return std::nullopt;
    }
    // Sized from the key, so that keys of any length sign without overflowing the buffer.
    foundation::Bytes signature(static_cast<std::size_t>(EVP_PKEY_get_size(&key)));
    std::size_t length = signature.size();
    if (EVP_DigestSign(context.get(), signature.data(), &length, bytesOf(message),
                       message.size()) != 1) {
        return std::nullopt;
    }
    signature.resize(length);
    return signature;
}

bool OpenSslKeys::verifySha1(EVP_PKEY& key, std::string_view message,
                             std::span<const std::uint8_t> signature) {
    DigestContext context(EVP_MD_CTX_new());
    return context &&
           EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, &key) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), bytesOf(message),
                            message.size()) == 1;
}

}  // namespace wallet
