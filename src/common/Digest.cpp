#include "common/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

#include "foundation/Log.h"

namespace common {

namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Digest::md5Hex(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        foundation::Log::write("Digest: MD5 failed");
        return {};
    }
    return hex({digest.data(), length});
}

std::string Digest::md5Hex(std::string_view text) {
    return md5Hex(bytesOf(text));
}

std::string Digest::hmacSha1Hex(std::string_view data, std::string_view key) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> mac{};
    unsigned length = 0;
    // HMAC() accepts an empty key only through a non-null pointer.
    static const std::uint8_t kNoKey = 0;
    const void* keyBytes = key.empty() ? &kNoKey : static_cast<const void*>(key.data());
    auto input = bytesOf(data);
    if (HMAC(EVP_sha1(), keyBytes, static_cast<int>(key.size()), input.data(), input.size(),
             mac.data(), &length) == nullptr) {
        foundation::Log::write("Digest: HMAC-SHA1 failed");
        return {};
    }
    return hex({mac.data(), length});
}

std::string Digest::hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace common
