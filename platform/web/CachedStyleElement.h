#pragma once

#include <litehtml/litehtml.h>

#include <strings.h>

#include <memory>

#include "web/ParsedStyles.h"
#include "web/SharedStyle.h"

namespace web {

// An element of the layout engine's kind `Base` that takes the style rules matching it from
// ParsedStyles instead of parsing each rule again, and turns away the rules for other tags
// before the engine's full matching: every element is tried against every rule of the master
// style sheet and the page's, and most name another tag.
//
// Until something of its own goes into its style (an inline style, a presentational attribute,
// a rule the process does not keep, a restyle), the element holds a SharedStyle instead of a
// style of its own: the rules it matches are merged once for every element they match alike,
// and its properties are looked up there.
template <typename Base>
class CachedStyleElement final : public Base {
  public:
    explicit CachedStyleElement(const std::shared_ptr<litehtml::document>& document)
        : Base(document) {}

    void add_style(const litehtml::tstring& declarations,
                   const litehtml::tstring& baseUrl) override {
        if (!ParsedStyles::isCacheable(declarations)) {
            leaveShared();
            Base::add_style(declarations, baseUrl);
            return;
        }
        const ParsedRule& rule = ParsedStyles::shared().parsed(declarations, baseUrl, this);
        if (shared_) {
            shared_ = shared_->merged(rule);
        } else {
            this->m_style.combine(rule.style);
        }
    }

    // The engine writes an element's presentational attributes (a cell's width or colour) into
    // the style itself as it reads them, and its inline style as it works the style out: an
    // element with attributes gets a style of its own.
    void parse_attributes() override {
        if (!this->m_attrs.empty()) {
            leaveShared();
        }
        Base::parse_attributes();
    }

    // The engine clears the style and merges the rules again.
    void refresh_styles() override {
        shared_.reset();
        Base::refresh_styles();
    }

    // As the engine looks a property up: the element's own value, else its parent's where the
    // property is inherited or the value says "inherit", else `fallback`.
    const litehtml::tchar_t* get_style_property(const litehtml::tchar_t* name, bool inherited,
                                                const litehtml::tchar_t* fallback) const override {
        if (!shared_ || !name) {
            return Base::get_style_property(name, inherited, fallback);
        }
        const litehtml::tchar_t* own = shared_->property(name);
        bool fromParent = own ? strcasecmp(own, "inherit") == 0 : inherited;
        auto parent = fromParent ? this->parent() : nullptr;
        if (!parent) {
            return own ? own : fallback;
        }
        const litehtml::tchar_t* value = parent->get_style_property(name, inherited, nullptr);
        return value ? value : fallback;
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
    // Gives up the shared style, copying it into the element's own, before the element's style
    // gets something of its own. The engine reads an element's own style only where it writes
    // into it (attributes, an inline style, a restyle) or through get_style_property, so a
    // shared style is copied only for such an element.
    void leaveShared() {
        if (shared_) {
            this->m_style = shared_->style();
            shared_.reset();
        }
    }

    bool namesOtherTag(const litehtml::css_element_selector& selector) const {
        const litehtml::tstring& tag = selector.m_tag;
        return !tag.empty() && tag != this->m_tag && tag != "*";
    }

    // What stands for the element's style while nothing of the element's own has gone into it.
    std::shared_ptr<const SharedStyle> shared_ = SharedStyle::empty();
};

}  // namespace web
