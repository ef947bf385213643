/*
 * Keeps a process-wide tree of styles. empty() gives the root, and merged() follows or adds the
 * child for one rule id, so elements that the same rules match in the same order end at one node.
 */
#include "web/SharedStyle.h"

namespace web {

namespace {

// The root of the styles the process keeps, and how many hang from it.
struct Kept {
    std::shared_ptr<const SharedStyle> root;
    std::size_t size = 0;
};

Kept& kept() {
    static Kept styles;
    return styles;
}

}  // namespace

std::shared_ptr<const SharedStyle> SharedStyle::empty() {
    Kept& styles = kept();
    // Past kMaxKept a new root starts a new tree; elements still holding nodes of the old tree
    // keep those nodes alive.
    if (!styles.root || styles.size >= kMaxKept) {
        styles.root = std::make_shared<const SharedStyle>(Key(), litehtml::style());
        styles.size = 1;
    }
    return styles.root;
}

std::shared_ptr<const SharedStyle> SharedStyle::merged(const ParsedRule& rule) const {
    auto known = next_.find(rule.id);
    if (known != next_.end()) {
        return known->second;
    }
    litehtml::style style = style_;
    style.combine(rule.style);
    auto made = std::make_shared<const SharedStyle>(Key(), std::move(style));
    ++kept().size;
    next_.emplace(rule.id, made);
    return made;
}

const char* SharedStyle::property(const char* name) const {
    Answer& answer = answers_[name];
    // The address is only the key; comparing the text guards against a different name at a reused
    // address.
    if (answer.name != name) {
        answer.name = name;
        answer.value = style_.get_property(name);
    }
    return answer.value;
}

}  // namespace web
