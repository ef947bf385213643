/*
 * Turns ordered key/value lists into the &-joined, percent-escaped form text and back, and appends
 * that text to URLs as a query.
 */
#include "http/FormEncoding.h"

#include <algorithm>

#include "foundation/Text.h"

namespace http {

namespace {

std::string unescapeComponent(std::string_view component) {
    std::string spaced(component);
    // Pluses become spaces before unescaping, so "%2B" still decodes to a plus; a malformed escape
    // returns the whole component as written, pluses included.
    std::ranges::replace(spaced, '+', ' ');
    return foundation::Text::percentUnescape(spaced).value_or(std::string(component));
}

}  // namespace

std::string FormEncoding::encode(const Parameters& parameters) {
    std::string encoded;
    for (const auto& [key, value] : parameters) {
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += foundation::Text::percentEscape(key);
        encoded += '=';
        encoded += foundation::Text::percentEscape(value);
    }
    return encoded;
}

std::string FormEncoding::appendingQuery(std::string url, const Parameters& parameters) {
    if (parameters.empty()) {
        return url;
    }
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += encode(parameters);
    return url;
}

Parameters FormEncoding::decode(std::string_view encoded) {
    Parameters parameters;
    while (!encoded.empty()) {
        // npos is clamped to the size, as is the prefix removal, so a last pair with no trailing &
        // ends the loop.
        std::size_t end = std::min(encoded.find('&'), encoded.size());
        std::string_view pair = encoded.substr(0, end);
        encoded.remove_prefix(std::min(end + 1, encoded.size()));
        // Empty pairs, as in "a=1&&b" or after a trailing &, are skipped.
        if (pair.empty()) {
            continue;
        }
        // Only the first = splits: "a=b=c" gives key a and value "b=c"; a pair with no = gets an
        // empty value.
        std::size_t equals = std::min(pair.find('='), pair.size());
        std::string_view value =
            equals < pair.size() ? pair.substr(equals + 1) : std::string_view();
        parameters.emplace_back(unescapeComponent(pair.substr(0, equals)),
                                unescapeComponent(value));
    }
    return parameters;
}

}  // namespace http
