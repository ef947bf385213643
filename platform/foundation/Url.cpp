/*
 * Splits a URL text into its scheme, host, path and decoded query items without full validation.
 * parse checks the scheme, drops the fragment and pulls off the query; only when "//" follows the
 * colon does it read an authority, dropping any user part before the last "@" and any port from
 * the first ":". Query parts that percentUnescape rejects keep their raw text, and queryValue
 * answers the first pair whose name matches.
 */
#include "foundation/Url.h"

#include <algorithm>
#include <cctype>

#include "foundation/Text.h"

namespace foundation {

namespace {

bool isSchemeChar(char c) {
    // isalnum is given an unsigned char so that bytes above 0x7F are valid arguments.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> items;
    while (!query.empty()) {
        auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        // Empty pairs from "&&" or a trailing "&" are skipped.
        if (pair.empty()) {
            continue;
        }
        auto eq = pair.find('=');
        std::string_view name = pair.substr(0, eq);
        // A name without "=" has an empty value: "a&b=1" gives ("a","") and ("b","1").
        std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
        auto decodedName = Text::percentUnescape(name);
        auto decodedValue = Text::percentUnescape(value);
        // A part that cannot be decoded, such as "%zz", is kept as it was written rather than
        // dropping the pair.
        items.emplace_back(decodedName.value_or(std::string(name)),
                           decodedValue.value_or(std::string(value)));
    }
    return items;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
    auto colon = text.find(':');
    // The scheme must start with a letter and hold only letters, digits, "+", "-" and ".", so
    // "1x:" and ":x" give none.
    if (colon == std::string_view::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                     isSchemeChar)) {
        return std::nullopt;
    }
    Url url;
    url.text_ = std::string(text);
    url.scheme_ = std::string(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    auto hash = rest.find('#');
    rest = rest.substr(0, hash);
    auto question = rest.find('?');
    std::string_view beforeQuery = rest.substr(0, question);
    if (question != std::string_view::npos) {
        url.query_ = parseQuery(rest.substr(question + 1));
    }
    if (beforeQuery.substr(0, 2) == "//") {
        beforeQuery.remove_prefix(2);
        auto slash = beforeQuery.find('/');
        std::string_view authority = beforeQuery.substr(0, slash);
        auto at = authority.rfind('@');
        if (at != std::string_view::npos) {
            authority.remove_prefix(at + 1);
        }
        url.host_ = std::string(authority.substr(0, authority.find(':')));
        beforeQuery =
            slash == std::string_view::npos ? std::string_view{} : beforeQuery.substr(slash);
    }
    url.path_ = std::string(beforeQuery);
    return url;
}

std::optional<std::string> Url::queryValue(std::string_view name) const {
    for (const auto& [key, value] : query_) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace foundation
