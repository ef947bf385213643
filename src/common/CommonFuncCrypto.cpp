/*
 * Digests pass on to Digest. All four AES operations go through one helper that runs OpenSSL's EVP
 * AES-256-CBC in either direction, with a 32-byte key taken from the key text and an all-zero
 * initial vector. The text decryption also checks with ICU that the plain bytes are UTF-8 before
 * returning them as a string.
 */
#include <openssl/evp.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <span>

#include "common/CommonFunc.h"
#include "common/Digest.h"

namespace common {

using foundation::Bytes;

namespace {

constexpr std::size_t kKeyLength = 32;
// A cipher block is 16 bytes. Encryption adds 1 to 16 padding bytes, so the output buffer is sized
// at the input size plus one block.
constexpr std::size_t kBlockLength = 16;

// A deleter for unique_ptr, so the cipher context is freed on every return path, including the
// early failures.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The key text's bytes in a key of exactly 32 bytes.
std::array<unsigned char, kKeyLength> keyBytes(std::string_view key) {
    // Starts zero-filled and copies at most 32 bytes. For example, the key "abc" gives 'a', 'b',
    // 'c' followed by 29 zero bytes, and a 40-character key keeps only its first 32 bytes.
    std::array<unsigned char, kKeyLength> bytes{};
    std::copy_n(key.begin(), std::min(key.size(), kKeyLength), bytes.begin());
    return bytes;
}

// Encrypts or decrypts the whole input in one update and one final step. Returns none when the
// context cannot be made, initialisation fails, or either step fails.
std::optional<Bytes> aes256Cbc(std::span<const std::uint8_t> input, std::string_view key,
                               bool encrypt) {
    // OpenSSL takes lengths as int and the output adds a block, so an input this large is refused
    // instead of overflowing the int.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockLength) {
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    auto keyData = keyBytes(key);
    std::array<unsigned char, kBlockLength> zeroVector{};
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyData.data(),
                                      zeroVector.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // For example, 20 plain bytes become 32 cipher bytes. Decryption never writes more than its
    // input, so the same size covers both directions.
    Bytes output(input.size() + kBlockLength);
    int written = 0;
    int finished = 0;
    // The final step writes the padding block when encrypting, and checks and strips the padding
    // when decrypting. A wrong key or broken data usually fails there and answers none.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) != 1) {
        return std::nullopt;
    }
    // The buffer is cut to the bytes actually written; decrypting those 32 bytes gives written
    // plus finished equal to 20.
    output.resize(static_cast<std::size_t>(written + finished));
    return output;
}

// A preflight with no destination. Valid UTF-8 reports a buffer overflow (it needs room), or
// success when nothing needs room, for example empty input. Invalid bytes report an error.
bool isUtf8(const Bytes& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::int32_t>(bytes.size()), &status);
    return status == U_BUFFER_OVERFLOW_ERROR || U_SUCCESS(status);
}

// A view of the text's bytes without copying; it is only valid while the text lives.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string CommonFunc::md5WithString(std::string_view text) {
    return Digest::md5Hex(text);
}

std::string CommonFunc::md5WithData(const Bytes& data) {
    return Digest::md5Hex(std::span<const std::uint8_t>(data));
}

std::string CommonFunc::sha1_withKey(std::string_view text, std::string_view key) {
    return Digest::hmacSha1Hex(text, key);
}

std::optional<Bytes> CommonFunc::AES256EncryptData_Key(const Bytes& data, std::string_view key) {
    return aes256Cbc(data, key, true);
}

std::optional<Bytes> CommonFunc::AES256DecryptData_Key(const Bytes& data, std::string_view key) {
    return aes256Cbc(data, key, false);
}

std::optional<Bytes> CommonFunc::AES256EncryptStringToData_Key(std::string_view text,
                                                               std::string_view key) {
    return aes256Cbc(bytesOf(text), key, true);
}

std::optional<std::string> CommonFunc::AES256DecryptDataToString_Key(const Bytes& data,
                                                                     std::string_view key) {
    // A failed decryption and plain bytes that are not UTF-8 both answer none.
    auto plain = aes256Cbc(data, key, false);
    if (!plain || !isUtf8(*plain)) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace common
