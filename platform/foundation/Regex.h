#pragma once

#include <string_view>

namespace foundation {

// ICU regular expressions (possessive quantifiers such as "{6,20}+", CJK ranges such as
// "[一-龥]") matched against the whole text, from its first character to its last.
class Regex {
  public:
    Regex() = delete;

    // An invalid pattern answers false, with a log line that names it and the error.
    static bool matchesWhole(std::string_view pattern, std::string_view text,
                             bool caseInsensitive = false);
    // Whether the pattern compiles. Silent, so a caller can take an invalid pattern literally.
    static bool isValid(std::string_view pattern);
};

}  // namespace foundation
