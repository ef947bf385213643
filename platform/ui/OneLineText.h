#pragma once

#include <string>
#include <string_view>

namespace ui {

// What a one-line text input makes of a text that comes in: it never holds a line break. A line
// break is any that Unicode makes mandatory ("\n", "\r", "\r\n" as one, the line and paragraph
// separators and the like).
class OneLineText {
  public:
    OneLineText() = delete;

    // Each line break becomes a space; everything else stays as it was.
    static std::string flattened(std::string_view text);
    // A paste loses the white space around it (a copied cell or line brings its line end along),
    // and the line breaks inside it become spaces.
    static std::string pasted(std::string_view text);
};

}  // namespace ui
