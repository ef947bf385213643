/*
 * Caches parsed rule declarations by base address and then by declaration text, parsing each on
 * the first element that asks for it.
 */
#include "web/ParsedStyles.h"

namespace web {

namespace {

// Numbers rules across every ParsedStyles of the process.
std::uint64_t lastRuleId = 0;

}  // namespace

ParsedStyles& ParsedStyles::shared() {
    static ParsedStyles styles;
    return styles;
}

bool ParsedStyles::isCacheable(std::string_view declarations) {
    return declarations.find("var(") == std::string_view::npos;
}

const ParsedRule& ParsedStyles::parsed(const std::string& declarations, const std::string& baseUrl,
                                       const litehtml::element* element) {
    auto rules = kept_.find(baseUrl);
    if (rules != kept_.end()) {
        auto known = rules->second.find(declarations);
        if (known != rules->second.end()) {
            return known->second;
        }
    }
    // At the limit the whole cache is dropped at once, which is why a returned reference lasts
    // only until the next call.
    if (size_ >= kMaxKept) {
        kept_.clear();
        size_ = 0;
    }
    ParsedRule& rule = kept_[baseUrl][declarations];
    ++size_;
    rule.style.add(declarations.c_str(), baseUrl.c_str(), element);
    // Ids come from a counter that is never reset, so a rule parsed again after clearing gets a
    // new id, and SharedStyle steps made from the old parse are not reused.
    rule.id = ++lastRuleId;
    return rule;
}

}  // namespace web
