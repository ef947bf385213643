/*
 * Reduces a response's Content-Type header to its bare media type.
 */
#include "http/Response.h"

#include <algorithm>
#include <cctype>

namespace http {

namespace {

std::string_view trimmed(std::string_view text) {
    auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string Response::contentType() const {
    auto header = headers.value("Content-Type");
    if (!header) {
        return {};
    }
    std::string_view value = *header;
    // Cutting at the first ';' drops the parameters before trimming: " text/html ; charset=x"
    // becomes "text/html".
    std::string type(trimmed(value.substr(0, value.find(';'))));
    // The unsigned char parameter keeps tolower defined for bytes above 127; lower case makes
    // comparisons independent of how the server spelled it.
    std::ranges::transform(type, type.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return type;
}

}  // namespace http
