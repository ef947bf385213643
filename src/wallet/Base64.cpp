#include "wallet/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace wallet {

namespace {

constexpr int kNotInAlphabet = -1;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? kNotInAlphabet : static_cast<int>(at);
}

// Whether the character at `i` is a line break that the decoder skips: "\n", or the "\r" of a
// "\r\n" pair.
bool isSkipped(std::string_view text, std::size_t i) {
    return text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

// Counts the characters that carry data or padding; a negative status when the text is refused.
int countCharacters(std::string_view text, std::size_t& count) {
    int padding = 0;
    count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSkipped(text, i)) {
            continue;
        }
        if (text[i] == '=') {
            if (++padding > 2) {
                return Base64::kInvalidCharacter;
            }
        } else if (sextet(text[i]) == kNotInAlphabet || padding > 0) {
            return Base64::kInvalidCharacter;
        }
        ++count;
    }
    return 0;
}

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) {
        return {};
    }
    std::string text(bytes.size() / 3 * 4 + 8, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Bytes decodeBase64(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return {};
    }
    Bytes bytes(text.size() / 4 * 6 + 6);
    int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (decoded < 0) {
        return {};
    }
    // The block decoder counts the padding as zero bytes.
    std::size_t length = static_cast<std::size_t>(decoded);
    for (auto c = text.rbegin(); c != text.rend() && *c == '=' && length > 0; ++c) {
        --length;
    }
    bytes.resize(length);
    return bytes;
}

int Base64::base64DecodeBytes(std::span<std::uint8_t> output, std::size_t& length,
                              std::string_view text) {
    std::size_t count = 0;
    if (int status = countCharacters(text, count); status != 0) {
        return status;
    }
    if (count == 0) {
        length = 0;
        return 0;
    }
    std::size_t needed = (count * 6 + 7) / 8;
    if (output.size() < needed) {
        length = needed;
        return kBufferTooSmall;
    }
    std::size_t written = 0;
    std::uint32_t group = 0;
    int filled = 0;
    int dataInGroup = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            continue;
        }
        int value = c == '=' ? 0 : sextet(c);
        dataInGroup += c == '=' ? 0 : 1;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++filled < 4) {
            continue;
        }
        // Four characters hold three bytes; two or three data characters hold one or two.
        for (int byte = 0; byte < dataInGroup - 1; ++byte) {
            output[written++] = static_cast<std::uint8_t>(group >> (16 - 8 * byte));
        }
        group = 0;
        filled = 0;
        dataInGroup = 0;
    }
    length = written;
    return 0;
}

Bytes Base64::decodeString(std::string_view text) {
    std::size_t length = 0;
    if (base64DecodeBytes({}, length, text) != kBufferTooSmall) {
        return {};
    }
    Bytes bytes(length);
    if (base64DecodeBytes(bytes, length, text) != 0) {
        return {};
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace wallet
