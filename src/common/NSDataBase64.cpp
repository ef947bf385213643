#include "common/NSDataBase64.h"

#include <array>

#include <openssl/evp.h>

namespace common {

namespace {

// The value of a character of the alphabet, or -1.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

std::string encodeUnbroken(const Bytes& data) {
    if (data.empty()) {
        return {};
    }
    std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                  static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

std::string NSDataBase64::base64EncodingWithLineLength(const Bytes& data, unsigned lineLength) {
    std::string unbroken = encodeUnbroken(data);
    if (lineLength == 0) {
        return unbroken;
    }
    std::string text;
    text.reserve(unbroken.size() + unbroken.size() / lineLength + 1);
    unsigned count = 0;
    for (std::size_t group = 0; group < unbroken.size(); group += 4) {
        text.append(unbroken, group, 4);
        count += 4;
        if (count >= lineLength) {
            text.push_back('\n');
            count = 0;
        }
    }
    return text;
}

Bytes NSDataBase64::dataWithBase64EncodedString(std::string_view text) {
    Bytes data;
    data.reserve(text.size() * 3 / 4);
    std::array<int, 4> group{};
    std::size_t filled = 0;
    for (char c : text) {
        if (c == '=') {
            break;
        }
        int value = sextet(c);
        if (value < 0) {
            continue;
        }
        group[filled++] = value;
        if (filled == 4) {
            data.push_back(static_cast<std::uint8_t>((group[0] << 2) | (group[1] >> 4)));
            data.push_back(static_cast<std::uint8_t>(((group[1] & 0xF) << 4) | (group[2] >> 2)));
            data.push_back(static_cast<std::uint8_t>(((group[2] & 0x3) << 6) | group[3]));
            filled = 0;
        }
    }
    // A padded last group: two characters give one byte, three give two.
    if (filled >= 2) {
        data.push_back(static_cast<std::uint8_t>((group[0] << 2) | (group[1] >> 4)));
    }
    if (filled == 3) {
        data.push_back(static_cast<std::uint8_t>(((group[1] & 0xF) << 4) | (group[2] >> 2)));
    }
    return data;
}

}  // namespace common
