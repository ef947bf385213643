/*
 * Percent-escapes a whole URL byte by byte: each byte standsInUrl accepts is copied, and any other
 * becomes "%" and two uppercase hex digits. So "a b" gives "a%20b" and "é" gives "%C3%A9".
 */
#include "foundation/UrlEscaping.h"

namespace foundation {

namespace {

bool standsInUrl(unsigned char byte) {
    if (byte <= 0x20 || byte >= 0x7F) {
        return false;  // Controls, the space, DEL and every byte of a non-ASCII character.
    }
    // Only these printable ASCII characters are escaped; reserved punctuation such as ":", "/",
    // "?", "&" and "#" is copied as it is.
    static constexpr std::string_view kIllegal = "\"%<>[\\]^`{|}";
    return kIllegal.find(static_cast<char>(byte)) == std::string_view::npos;
}

}  // namespace

std::string UrlEscaping::escapingIllegalCharacters(std::string_view url) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(url.size());
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (standsInUrl(byte)) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(kHexDigits[byte >> 4]);
            escaped.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace foundation
