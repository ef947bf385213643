#include "web/PageElements.h"

#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include <functional>
#include <string_view>
#include <unordered_map>

#include "web/CachedStyleElement.h"

namespace web {

namespace {

using Make =
    std::function<std::shared_ptr<litehtml::element>(const std::shared_ptr<litehtml::document>&)>;

template <typename Base>
Make make() {
    return [](const std::shared_ptr<litehtml::document>& document) {
        return std::make_shared<CachedStyleElement<Base>>(document);
    };
}

// The tags the engine makes an element of its own kind for. Those not named here (images, line
// breaks, list items, fonts, styles, scripts, titles, links and bases) read their attributes or
// content in ways of their own, match few rules, and are left to the engine.
const std::unordered_map<std::string_view, Make>& ownKinds() {
    static const std::unordered_map<std::string_view, Make> kinds{
        {"a", make<litehtml::el_anchor>()},    {"body", make<litehtml::el_body>()},
        {"div", make<litehtml::el_div>()},     {"p", make<litehtml::el_para>()},
        {"table", make<litehtml::el_table>()}, {"td", make<litehtml::el_td>()},
        {"th", make<litehtml::el_td>()},       {"tr", make<litehtml::el_tr>()},
    };
    return kinds;
}

// The tags of an own kind left to the engine.
bool isLeftToEngine(std::string_view tag) {
    for (std::string_view left :
         {"br", "img", "li", "font", "style", "script", "title", "link", "base"}) {
        if (tag == left) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<litehtml::element> PageElements::create(
    const char* tagName, const std::shared_ptr<litehtml::document>& document) {
    if (!tagName || !document) {
        return nullptr;
    }
    std::string_view tag(tagName);
    auto kind = ownKinds().find(tag);
    if (kind != ownKinds().end()) {
        return kind->second(document);
    }
    if (isLeftToEngine(tag)) {
        return nullptr;
    }
    // Every other tag is a plain element.
    return std::make_shared<CachedStyleElement<litehtml::html_tag>>(document);
}

}  // namespace web
