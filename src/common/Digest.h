#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace common {

// Digests of byte data as lower-case hexadecimal text, the form in which passwords and signatures
// travel to the service. Built on OpenSSL's EVP interfaces.
class Digest {
  public:
    Digest() = delete;

    // 32 hexadecimal digits.
    static std::string md5Hex(std::span<const std::uint8_t> data);
    static std::string md5Hex(std::string_view text);
    // HMAC-SHA1 of `data` keyed with `key`: 40 hexadecimal digits.
    static std::string hmacSha1Hex(std::string_view data, std::string_view key);

    static std::string hex(std::span<const std::uint8_t> bytes);
};

}  // namespace common
