/*
 * Rewrites HTML in one pass over the scanner's pieces, appending each piece it keeps to one output
 * string. Sanitizer holds the state of the pass: the stack of open element names, a count of
 * tables shown as text, and whether a script is being skipped. start, end and text read and update
 * that state as tags and text arrive. The pass stops once the output reaches the byte limit.
 */
#include "web/PageSanitizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "web/DataDetector.h"
#include "web/HtmlScanner.h"

namespace web {

namespace {

using Kind = HtmlScanner::Kind;

// These are written without being pushed on the open stack, so they never count towards the depth
// and have no end tag to wait for.
constexpr std::array<std::string_view, 14> kVoidElements = {
    "area",  "base", "br",   "col",   "embed",  "hr",    "img",
    "input", "link", "meta", "param", "source", "track", "wbr"};
// Inside a hidden table these tags are dropped, and their end tags leave a separator instead.
constexpr std::array<std::string_view, 8> kTableParts = {"tbody", "thead", "tfoot",   "tr",
                                                         "td",    "th",    "caption", "colgroup"};
// Elements the view ignores (its own viewport, UTF-8 always, no style sheets fetched), dropped
// because every element costs the layout engine the work of its style.
constexpr std::array<std::string_view, 2> kIgnoredElements = {"meta", "link"};
// Text inside these is not searched for numbers and addresses.
constexpr std::array<std::string_view, 5> kUndetected = {"a", "style", "title", "textarea",
                                                         "script"};

template <std::size_t N>
bool isOneOf(const std::string& name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Only `text` is lowered, so `word` must be lower case; a word that would run past the end never
// matches.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

// Style text in which no "display" makes a table: "table" there becomes "block" ("inline-table"
// an inline block; "table-cell" an invalid value, which leaves the element's own display).
std::string withoutTableDisplay(std::string_view css) {
    std::string result(css);
    // For "display : table", the colon sits at 8 after a space and the value starts at 10, where
    // "table" becomes "block". The scan goes on past each match, so every display in the text is
    // rewritten.
    for (std::size_t at = 0; at < result.size(); ++at) {
        if (!startsWithIgnoringCase(result, at, "display")) {
            continue;
        }
        std::size_t value = skipSpaces(result, at + 7);
        if (value >= result.size() || result[value] != ':') {
            continue;
        }
        value = skipSpaces(result, value + 1);
        if (startsWithIgnoringCase(result, value, "inline-")) {
            value += 7;
        }
        if (startsWithIgnoringCase(result, value, "table")) {
            result.replace(value, 5, "block");
        }
    }
    return result;
}

// Keeps a detected address inside the double-quoted href written in text(): a quote would end the
// attribute, and & or < would be read as markup.
std::string attributeEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

// The length of the longest prefix of `text` no longer than `limit` that ends between two UTF-8
// characters.
std::size_t utf8Prefix(std::string_view text, std::size_t limit) {
    if (limit >= text.size()) {
        return text.size();
    }
    // Steps back over continuation bytes (10xxxxxx): for "aé" (61 C3 A9) and a limit of 2, byte A9
    // continues a character, so the prefix is 1.
    while (limit > 0 && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80) {
        --limit;
    }
    return limit;
}

class Sanitizer {
  public:
    explicit Sanitizer(DataDetectorTypes detectors) : detector_(detectors) {}

    std::string run(std::string_view html) {
        HtmlScanner scanner(html);
        // The limit is checked before each piece, so the last piece taken may carry the output
        // past kMaxBytes.
        for (auto piece = scanner.next(); piece.kind != Kind::End && !full();
             piece = scanner.next()) {
            take(piece);
        }
        return std::move(out_);
    }

  private:
    bool full() const { return out_.size() >= PageSanitizer::kMaxBytes; }
    bool inside(std::string_view name) const {
        return std::find(open_.begin(), open_.end(), name) != open_.end();
    }

    void take(const HtmlScanner::Piece& piece) {
        switch (piece.kind) {
            case Kind::StartTag:
                start(piece);
                break;
            case Kind::EndTag:
                end(piece);
                break;
            case Kind::Text:
                text(piece.raw);
                break;
            default:
                break;  // comments and doctypes mean nothing to the layout
        }
    }

    void start(const HtmlScanner::Piece& tag) {
        // The script tag itself is not written, and text() drops everything until the script's end
        // tag.
        if (tag.name == "script") {
            skippingScript_ = true;
            return;
        }
        if (isOneOf(tag.name, kIgnoredElements)) {
            return;
        }
        // While a table is hidden, a nested table only raises the count and table parts are
        // dropped; other tags pass through, so the content of the cells stays.
        if (hiddenTables_ > 0 && (tag.name == "table" || isOneOf(tag.name, kTableParts))) {
            hiddenTables_ += tag.name == "table" ? 1 : 0;
            return;
        }
        // With kMaxTableDepth at 2, a third table opened inside two open ones is hidden.
        if (tag.name == "table" && std::count(open_.begin(), open_.end(), "table") >=
                                       static_cast<long>(PageSanitizer::kMaxTableDepth)) {
            ++hiddenTables_;
            return;
        }
        bool isVoid = tag.selfClosing || isOneOf(tag.name, kVoidElements);
        // Beyond kMaxDepth a tag is dropped, but its text is kept, since text() does not look at
        // the depth.
        if (!isVoid && open_.size() >= PageSanitizer::kMaxDepth) {
            return;
        }
        out_ += withoutTableDisplay(tag.raw);
        if (!isVoid) {
            open_.push_back(tag.name);
        }
    }

    void end(const HtmlScanner::Piece& tag) {
        if (tag.name == "script") {
            skippingScript_ = false;
            return;
        }
        if (hiddenTables_ > 0 && (tag.name == "table" || isOneOf(tag.name, kTableParts))) {
            hiddenTables_ -= tag.name == "table" ? 1 : 0;
            // The cells of a table shown as text stay apart, its rows on lines of their own.
            out_ += tag.name == "tr" || tag.name == "table" ? "<br>" : " ";
            return;
        }
        // Closes the innermost open element of that name together with everything opened inside
        // it: with html, body, p, b open, "</p>" leaves html and body.
        auto open = std::find(open_.rbegin(), open_.rend(), tag.name);
        if (open == open_.rend()) {
            return;  // closes nothing that is open
        }
        open_.erase(std::prev(open.base()), open_.end());
        out_ += tag.raw;
    }

    void text(std::string_view raw) {
        if (skippingScript_) {
            return;
        }
        // The text is cut at a character boundary to the room left; full() was false before this
        // piece, so the subtraction does not wrap.
        raw = raw.substr(0, utf8Prefix(raw, PageSanitizer::kMaxBytes - out_.size()));
        if (inside("style")) {
            out_ += withoutTableDisplay(raw);
            return;
        }
        if (std::any_of(kUndetected.begin(), kUndetected.end(),
                        [&](std::string_view name) { return inside(name); })) {
            out_ += raw;
            return;
        }
        std::size_t done = 0;
        // Matches are written in order, each one after the end of the one before, with the text
        // between them copied as it is.
        for (const auto& found : detector_.find(raw)) {
            out_ += raw.substr(done, found.begin - done);
            out_ += "<a href=\"" + attributeEscaped(found.url) + "\">";
            out_ += raw.substr(found.begin, found.end - found.begin);
            out_ += "</a>";
            done = found.end;
        }
        out_ += raw.substr(done);
    }

    DataDetector detector_;
    std::string out_;
    // Names of the elements written and not yet closed, innermost last; its size is the depth
    // checked against kMaxDepth.
    std::vector<std::string> open_;
    // Counts the first hidden table and the tables opened inside it; it is zero when no table is
    // hidden.
    int hiddenTables_ = 0;
    bool skippingScript_ = false;
};

}  // namespace

std::string PageSanitizer::sanitize(std::string_view html, DataDetectorTypes detectors) {
    return Sanitizer(detectors).run(html);
}

}  // namespace web
