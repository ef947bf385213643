#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace web {

// Splits HTML into its pieces without building a tree: text, start tags, end tags and the rest
// (comments, doctypes). Enough to bound and rewrite a page before the real parser sees it; it
// never fails, whatever the bytes. The text of raw-text elements (style, script, title,
// textarea) comes as one text piece up to the element's end tag.
class HtmlScanner {
  public:
    enum class Kind { Text, StartTag, EndTag, Other, End };

    struct Piece {
        Kind kind = Kind::End;
        // The piece exactly as it stands in the page.
        std::string_view raw;
        // A tag's name in lower case; empty for other pieces.
        std::string name;
        // A start tag that closes itself ("<br/>").
        bool selfClosing = false;
    };

    explicit HtmlScanner(std::string_view html) : html_(html) {}

    // The next piece; Kind::End once the page is used up.
    Piece next();

  private:
    Piece text();
    Piece markup();
    Piece rawText();
    std::size_t tagEnd(std::size_t from) const;

    std::string_view html_;
    std::size_t position_ = 0;
    // The raw-text element whose content comes next, if any.
    std::string rawTextElement_;
};

}  // namespace web
