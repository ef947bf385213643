#pragma once

#include <string>

namespace web {

// `reference` (absolute, or relative like "/rules" and "page.html?id=2") resolved against the
// absolute address `base`.
std::string resolveLink(const std::string& base, const std::string& reference);

// Whether the address is one the web view loads itself (http or https), rather than one for
// another application ("tel:", "mailto:").
bool isWebAddress(const std::string& url);

}  // namespace web
