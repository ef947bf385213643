#pragma once

#include <string>
#include <string_view>

namespace foundation {

// Escaping of a whole URL text, as a phone platform offers it for addresses that servers build by
// joining a base URL and a stored path: the characters that may not stand in a URL become "%XX"
// escapes of their UTF-8 bytes, while the URL's own punctuation (":", "/", "?", "&", "=", "#"...)
// is kept, so the address still means what it said.
class UrlEscaping {
  public:
    UrlEscaping() = delete;

    // Escapes controls, spaces, non-ASCII bytes and the characters " % < > [ \ ] ^ ` { | }.
    // "%" is escaped too: the text is taken as unescaped, so a "%" stands for itself.
    static std::string escapingIllegalCharacters(std::string_view url);
};

}  // namespace foundation
