#include "foundation/Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>

namespace foundation {

namespace {

bool inAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Whether the character at `i` is a line break that the strict mode skips: "\n", or the "\r" of
// a "\r\n" pair.
bool isLineBreak(std::string_view text, std::size_t i) {
    return text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
}

// Appends the characters of `text` that carry data or padding to `symbols`, by the strict
// rules; false when they refuse the text.
bool takeStrict(std::string_view text, std::string& symbols) {
    int padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLineBreak(text, i)) {
            continue;
        }
        if (text[i] == '=') {
            if (++padding > 2) {
                return false;
            }
        } else if (!inAlphabet(text[i]) || padding > 0) {
            return false;
        }
        symbols.push_back(text[i]);
    }
    return true;
}

// Appends the characters of `text` in the alphabet up to its first "=" to `symbols`.
void takeLenient(std::string_view text, std::string& symbols) {
    for (char c : text) {
        if (c == '=') {
            return;
        }
        if (inAlphabet(c)) {
            symbols.push_back(c);
        }
    }
}

// The whole groups of four of `symbols`: the lenient mode pads a last group of two or three
// characters out, which then holds one or two bytes; any other incomplete group is left off.
std::string_view wholeGroups(std::string& symbols, Base64::Mode mode) {
    if (mode == Base64::Mode::Lenient && symbols.size() % 4 >= 2) {
        symbols.append(4 - symbols.size() % 4, '=');
    }
    return std::string_view(symbols).substr(0, symbols.size() / 4 * 4);
}

// Decodes whole groups of four whose only padding closes the last one.
std::optional<Bytes> decodeGroups(std::string_view groups) {
    if (groups.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    Bytes bytes(groups.size() / 4 * 3);
    if (groups.empty()) {
        return bytes;
    }
    int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(groups.data()),
                        static_cast<int>(groups.size()));
    if (decoded < 0) {
        return std::nullopt;
    }
    // The block decoder counts the padding as zero bytes.
    std::size_t padding = groups.size() - 1 - groups.find_last_not_of('=');
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

std::string encodeUnbroken(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) {
        return {};
    }
    // Four characters for every started group of three bytes, and the terminating zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

std::string Base64::encode(std::span<const std::uint8_t> bytes, unsigned lineLength) {
    std::string unbroken = encodeUnbroken(bytes);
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

std::optional<Bytes> Base64::decode(std::string_view text, Mode mode) {
    // Key texts pass through here: the copy is made in one allocation (two padding characters
    // at the most are added) and wiped before it is freed, so that none of it lingers in the heap.
    std::string symbols;
    symbols.reserve(text.size() + 2);
    std::optional<Bytes> bytes;
    bool taken = true;
    if (mode == Mode::Strict) {
        taken = takeStrict(text, symbols);
    } else {
        takeLenient(text, symbols);
    }
    if (taken) {
        bytes = decodeGroups(wholeGroups(symbols, mode));
    }
    OPENSSL_cleanse(symbols.data(), symbols.size());
    return bytes;
}

}  // namespace foundation
