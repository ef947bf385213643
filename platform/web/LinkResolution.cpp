/*
 * Resolves links with litehtml's URL resolver, and tells web addresses by their scheme.
 */
#include "web/LinkResolution.h"

#include <litehtml/url.h>

#include <algorithm>
#include <cctype>

namespace web {

std::string resolveLink(const std::string& base, const std::string& reference) {
    return litehtml::resolve(litehtml::url(base), litehtml::url(reference)).string();
}

bool isWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, std::min(url.find(':'), url.size()));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return url.find(':') != std::string::npos && (scheme == "http" || scheme == "https");
}

}  // namespace web
