#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace web {

// One rule's declarations, parsed, with a number that no other parse in the process gets.
struct ParsedRule {
    litehtml::style style;
    std::uint64_t id = 0;
};

// The declarations of style rules, parsed once for the whole process. The layout engine keeps a
// rule's declarations as text and parses them again for every element the rule matches: on a page
// with a table, the cells' rules are parsed once per cell, for every load of the page. Parsed
// here once, a rule is merged into each element's style as it stands, which gives the element
// the same style as parsing it there: declarations only ever add to a style, and a rule's own
// later or !important declarations have already won within it.
//
// Declarations that name custom properties ("var(") depend on the element they land on and are
// never kept. Main thread only.
class ParsedStyles {
  public:
    // How many rules the process keeps before it starts afresh.
    static constexpr std::size_t kMaxKept = 2048;

    // The process's rules.
    static ParsedStyles& shared();

    // Whether `declarations` parse the same on every element.
    static bool isCacheable(std::string_view declarations);

    // `declarations` (with `baseUrl` for the addresses in them) parsed, parsing them on `element`
    // the first time they are asked for. The result stays valid until the next call.
    const ParsedRule& parsed(const std::string& declarations, const std::string& baseUrl,
                             const litehtml::element* element);

    // How many rules are kept.
    std::size_t size() const { return size_; }

  private:
    using Rules = std::unordered_map<std::string, ParsedRule>;

    // By base address, then by declarations: a page's rules share one address.
    std::unordered_map<std::string, Rules> kept_;
    std::size_t size_ = 0;
};

}  // namespace web
