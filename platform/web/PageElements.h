#pragma once

#include <litehtml/litehtml.h>

#include <memory>

namespace web {

// Makes the page's elements as the layout engine makes them, each of the engine's own kind for
// its tag, but taking its style rules from ParsedStyles (see CachedStyleElement). Tags whose kind
// this does not know are left to the engine.
class PageElements {
  public:
    PageElements() = delete;

    // The element for `tagName` (lower case), or null where the engine makes its own.
    static std::shared_ptr<litehtml::element> create(
        const char* tagName, const std::shared_ptr<litehtml::document>& document);
};

}  // namespace web
