#pragma once

#include <litehtml/litehtml.h>

#include <memory>

#include "web/ParsedStyles.h"

namespace web {

// An element of the layout engine's kind `Base` that takes the style rules matching it from
// ParsedStyles instead of parsing each rule again.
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
};

}  // namespace web
