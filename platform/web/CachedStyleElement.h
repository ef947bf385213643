#pragma once

#include <litehtml/litehtml.h>

#include <memory>

#include "web/ParsedStyles.h"

namespace web {

// An element of the layout engine's kind `Base` that takes the style rules matching it from
// ParsedStyles instead of parsing each rule again, and turns away the rules for other tags
// before the engine's full matching: every element is tried against every rule of the master
// style sheet and the page's, and most name another tag.
template <typename Base>
class CachedStyleElement final : public Base {
  public:
    explicit CachedStyleElement(const std::shared_ptr<litehtml::document>& document)
        : Base(document) {}

    void add_style(const litehtml::tstring& declarations,
                   const litehtml::tstring& baseUrl) override {
        if (!ParsedStyles::isCacheable(declarations)) {
            Base::add_style(declarations, baseUrl);
            return;
        }
        this->m_style.combine(ParsedStyles::shared().parsed(declarations, baseUrl, this));
    }

    // A rule matches only when its rightmost part matches this element.
    int select(const litehtml::css_selector& selector, bool applyPseudo) override {
        return namesOtherTag(selector.m_right) ? litehtml::select_no_match
                                               : Base::select(selector, applyPseudo);
    }
    int select(const litehtml::css_element_selector& selector, bool applyPseudo) override {
        return namesOtherTag(selector) ? litehtml::select_no_match
                                       : Base::select(selector, applyPseudo);
    }

  private:
    bool namesOtherTag(const litehtml::css_element_selector& selector) const {
        const litehtml::tstring& tag = selector.m_tag;
        return !tag.empty() && tag != this->m_tag && tag != "*";
    }
};

}  // namespace web
