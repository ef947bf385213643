/*
 * Reads the page once, left to right. `next` looks at the byte at the current position and hands
 * off to `markup`, `text` or `rawText`; each returns one piece and moves `position_` past it. When
 * `markup` reads a raw-text start tag it records the element's name, so the following call goes to
 * `rawText`. Each piece's `raw` is a view into the page, so the page must outlive the pieces.
 */
#include "web/HtmlScanner.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace web {

namespace {

// A start tag named here makes the next piece everything up to its end tag, so a "<b>" inside a
// script comes out as text.
constexpr std::array<std::string_view, 4> kRawTextElements = {"style", "script", "title",
                                                              "textarea"};

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_';
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Where `closing` ("</style") starts in `html` from `from` on, ignoring case; npos when never.
std::size_t findIgnoringCase(std::string_view html, std::string_view closing, std::size_t from) {
    // Each pair of bytes is compared after tolower, so "</STYLE" in the page matches "</style".
    auto found = std::search(html.begin() + static_cast<std::ptrdiff_t>(from), html.end(),
                             closing.begin(), closing.end(), [](char a, char b) {
                                 return std::tolower(static_cast<unsigned char>(a)) ==
                                        std::tolower(static_cast<unsigned char>(b));
                             });
    return found == html.end() ? std::string_view::npos
                               : static_cast<std::size_t>(found - html.begin());
}

}  // namespace

HtmlScanner::Piece HtmlScanner::next() {
    // Past the end, every call returns the default piece, Kind::End.
    if (position_ >= html_.size()) {
        return {};
    }
    if (!rawTextElement_.empty()) {
        return rawText();
    }
    // A "<" starts markup only when a letter, "/", "!" or "?" follows it; "a < b" and a "<" as the
    // last byte stay text.
    if (html_[position_] == '<' && position_ + 1 < html_.size()) {
        char c = html_[position_ + 1];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '/' || c == '!' || c == '?') {
            return markup();
        }
    }
    return text();
}

HtmlScanner::Piece HtmlScanner::text() {
    // The search starts one past the start, so a text piece beginning with a "<" that `next`
    // judged not to be markup still moves forward instead of coming out empty.
    std::size_t end = html_.find('<', position_ + 1);
    end = end == std::string_view::npos ? html_.size() : end;
    Piece piece{Kind::Text, html_.substr(position_, end - position_), {}, false};
    position_ = end;
    return piece;
}

HtmlScanner::Piece HtmlScanner::rawText() {
    std::size_t end = findIgnoringCase(html_, "</" + rawTextElement_, position_);
    end = end == std::string_view::npos ? html_.size() : end;
    // Cleared before returning, so the end tag after the content is scanned as markup; with no end
    // tag the rest of the page is text.
    rawTextElement_.clear();
    Piece piece{Kind::Text, html_.substr(position_, end - position_), {}, false};
    position_ = end;
    // "<style></style>" has no content, so instead of an empty text piece the scan goes on to the
    // end tag.
    if (piece.raw.empty()) {
        return next();
    }
    return piece;
}

// Returns the offset just past the closing ">", or the page's length when the tag never closes.
// For <a title="x>y"> the ">" between the quotes is skipped.
std::size_t HtmlScanner::tagEnd(std::size_t from) const {
    // A ">" inside a quoted attribute value does not end the tag.
    char quote = 0;
    for (std::size_t i = from; i < html_.size(); ++i) {
        char c = html_[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return html_.size();
}

HtmlScanner::Piece HtmlScanner::markup() {
    std::size_t start = position_;
    // A comment runs to the first "-->", across any tags; an unclosed comment takes the rest of
    // the page.
    if (html_.compare(start, 4, "<!--") == 0) {
        std::size_t close = html_.find("-->", start + 4);
        position_ = close == std::string_view::npos ? html_.size() : close + 3;
        return {Kind::Other, html_.substr(start, position_ - start), {}, false};
    }
    bool closing = html_[start + 1] == '/';
    std::size_t nameStart = start + (closing ? 2 : 1);
    std::size_t nameEnd = nameStart;
    while (nameEnd < html_.size() && isNameCharacter(html_[nameEnd])) {
        ++nameEnd;
    }
    position_ = tagEnd(nameEnd);
    Piece piece{Kind::Other, html_.substr(start, position_ - start), {}, false};
    // For "<!DOCTYPE", "<?xml" or "</ >" no name character follows, so the piece stays Other with
    // no name.
    if (nameEnd == nameStart || html_[start + 1] == '!' || html_[start + 1] == '?') {
        return piece;
    }
    piece.kind = closing ? Kind::EndTag : Kind::StartTag;
    piece.name = lowerCase(html_.substr(nameStart, nameEnd - nameStart));
    // "<br/>" has "/" as its second-last byte; "<br>" does not.
    piece.selfClosing = piece.raw.size() >= 2 && piece.raw[piece.raw.size() - 2] == '/';
    if (!closing && std::find(kRawTextElements.begin(), kRawTextElements.end(), piece.name) !=
                        kRawTextElements.end()) {
        rawTextElement_ = piece.name;
    }
    return piece;
}

}  // namespace web
