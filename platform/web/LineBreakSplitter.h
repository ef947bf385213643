#pragma once

#include <functional>
#include <string_view>

namespace web {

// Cuts a text into the pieces the layout engine places whole: a line may break between two
// pieces, never inside one. Words end at white space, which comes as pieces of its own, one
// character each. Chinese and Japanese text breaks between characters, as a phone's browser
// breaks it, except that closing punctuation ("。", "，", "）", "」", "…") stays with the character
// before it and opening punctuation ("（", "「", "“") with the character after it, so that no
// line starts with a closing mark or ends with an opening one, and the first two characters after
// a slash (the unit of "元/公里") stay together. Other scripts break at white space only. The
// pieces put together give the text back byte for byte, invalid UTF-8 included.
class LineBreakSplitter {
  public:
    using Piece = std::function<void(std::string_view)>;

    LineBreakSplitter() = delete;

    static void split(std::string_view text, const Piece& onWord, const Piece& onSpace);
};

}  // namespace web
