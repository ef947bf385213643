#include "service/Base64.h"

#include <vector>

#include <openssl/evp.h>

namespace service {

namespace {

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The number of "=" at the end, or -1 when the text is not shaped as strict Base64.
int paddingOf(std::string_view text) {
    if (text.size() % 4 != 0) {
        return -1;
    }
    std::size_t end = text.size();
    int padding = 0;
    while (end > 0 && text[end - 1] == '=' && padding < 2) {
        --end;
        ++padding;
    }
    for (std::size_t i = 0; i < end; ++i) {
        if (!isAlphabet(text[i])) {
            return -1;
        }
    }
    return padding;
}

}  // namespace

std::optional<std::string> Base64::decode(std::string_view text) {
    int padding = paddingOf(text);
    if (padding < 0) {
        return std::nullopt;
    }
    if (text.empty()) {
        return std::string();
    }
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < padding) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts the padding as zero bytes; they are not part of the data.
    return std::string(bytes.begin(), bytes.begin() + (length - padding));
}

}  // namespace service
