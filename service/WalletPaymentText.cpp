/*
 * Splits the text at the first &sign=". The part before it is the signed content and must parse as
 * key="value" pairs. The part after it, from sign=, must hold exactly the pairs sign and
 * sign_type. The signature is unescaped and then Base64-decoded.
 */
#include "service/WalletPaymentText.h"

#include "service/Base64.h"

namespace service {

namespace {

constexpr const char* kSignMark = "&sign=\"";

// key="value" pairs joined by "&"; nothing for any other shape, a key given twice included.
std::optional<std::map<std::string, std::string>> pairsOf(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::size_t at = 0;
    while (at < text.size()) {
        // Each pair runs from `at` to the quote that closes its value.
        std::size_t equals = text.find("=\"", at);
        std::size_t close = equals == std::string::npos ? equals : text.find('"', equals + 2);
        // Refuses a missing =" or closing quote, and an empty key.
        if (close == std::string::npos || equals == at) {
            return std::nullopt;
        }
        std::string key = text.substr(at, equals - at);
        // A key holding "&" means a piece without =", as in a&b="1", so the whole text is refused.
        if (key.find('&') != std::string::npos ||
            !pairs.emplace(key, text.substr(equals + 2, close - equals - 2)).second) {
            return std::nullopt;
        }
        at = close + 1;
        // After a closing quote only "&" or the end may follow; at++ steps past the "&".
        if (at < text.size() && text[at++] != '&') {
            return std::nullopt;
        }
        // Refuses a trailing separator, as in a="1"&.
        if (at == text.size() && text.back() == '&') {
            return std::nullopt;
        }
    }
    return pairs;
}

std::string unescaped(std::string text) {
    const std::pair<const char*, char> kEscapes[] = {{"%2B", '+'}, {"%2F", '/'}, {"%3D", '='}};
    for (const auto& [escape, plain] : kEscapes) {
        for (std::size_t at = text.find(escape); at != std::string::npos;
             at = text.find(escape, at + 1)) {
            // Each three-character escape becomes one character, and the search resumes just after
            // it.
            text.replace(at, 3, 1, plain);
        }
    }
    return text;
}

}  // namespace

std::optional<WalletPaymentText> WalletPaymentText::parse(const std::string& text) {
    std::size_t mark = text.find(kSignMark);
    if (mark == std::string::npos) {
        return std::nullopt;
    }
    auto fields = pairsOf(text.substr(0, mark));
    // mark + 1 skips the "&", so the tail starts with sign=".
    auto tail = pairsOf(text.substr(mark + 1));
    if (!fields || !tail || tail->size() != 2 || tail->count("sign") == 0 ||
        tail->count("sign_type") == 0) {
        return std::nullopt;
    }
    WalletPaymentText parsed;
    parsed.signedContent_ = text.substr(0, mark);
    // Text that is not Base64 leaves the signature empty instead of failing the parse.
    parsed.signature_ = Base64::decode(unescaped(tail->at("sign"))).value_or("");
    parsed.signType_ = tail->at("sign_type");
    parsed.fields_ = std::move(*fields);
    return parsed;
}

std::string WalletPaymentText::field(const std::string& key) const {
    auto found = fields_.find(key);
    return found == fields_.end() ? std::string() : found->second;
}

}  // namespace service
