/*
 * Computes MD5 through OpenSSL's EVP interface and writes the digest as lower-case hex. It also
 * checks whether a text already has exactly that form.
 */
#include "service/Md5.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>

namespace service {

std::string Md5::hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Each byte gives two digits, high nibble first, so 0x3a becomes "3a" and the 16 digest
        // bytes become 32 characters.
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 0x0F]);
    }
    return out;
}

bool Md5::isHexDigest(std::string_view text) {
    if (text.size() != 32) {
        return false;
    }
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        bool lowerHex = c >= 'a' && c <= 'f';
        if (!digit && !lowerHex) {
            return false;
        }
    }
    return true;
}

}  // namespace service
