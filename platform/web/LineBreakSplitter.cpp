#include "web/LineBreakSplitter.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>

namespace web {

namespace {

// What one character means to line breaking.
struct BreakClass {
    bool space = false;
    // A line may break before and after it (CJK characters and full-width punctuation).
    bool breaksAround = false;
    // No line starts with it (closing marks, and the slash of "元/公里").
    bool closing = false;
    // No line ends with it.
    bool opening = false;
    // The slash between a price and its unit ("元/公里").
    bool slash = false;
};

bool isCollapsibleSpace(UChar32 c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

BreakClass classify(UChar32 c) {
    BreakClass result;
    if (c < 0) {
        return result;  // a byte that starts no character: part of the word it stands in
    }
    result.space = isCollapsibleSpace(c);
    auto lineBreak = static_cast<ULineBreak>(u_getIntPropertyValue(c, UCHAR_LINE_BREAK));
    auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    auto category = static_cast<UCharCategory>(u_charType(c));
    result.breaksAround = lineBreak == U_LB_IDEOGRAPHIC ||
                          lineBreak == U_LB_CONDITIONAL_JAPANESE_STARTER || width == U_EA_WIDE ||
                          width == U_EA_FULLWIDTH;
    result.closing = lineBreak == U_LB_CLOSE_PUNCTUATION || lineBreak == U_LB_CLOSE_PARENTHESIS ||
                     lineBreak == U_LB_EXCLAMATION || lineBreak == U_LB_INFIX_NUMERIC ||
                     lineBreak == U_LB_NONSTARTER || lineBreak == U_LB_INSEPARABLE ||
                     lineBreak == U_LB_BREAK_SYMBOLS || category == U_FINAL_PUNCTUATION;
    result.opening = lineBreak == U_LB_OPEN_PUNCTUATION || category == U_INITIAL_PUNCTUATION;
    result.slash = lineBreak == U_LB_BREAK_SYMBOLS;
    return result;
}

bool breaksBetween(const BreakClass& before, const BreakClass& after) {
    return (before.breaksAround || after.breaksAround) && !before.opening && !after.closing;
}

}  // namespace

void LineBreakSplitter::split(std::string_view text, const Piece& onWord, const Piece& onSpace) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) {
        onWord(text);  // far beyond any page the sanitizer lets through
        return;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t wordStart = 0;
    BreakClass previous;
    previous.space = true;  // the text's start is a word's start
    // The unit after a slash is mostly a word of two characters ("公里", "分钟"): a line breaks
    // after the slash rather than inside it.
    bool inUnitAfterSlash = false;
    for (std::int32_t at = 0; at < length;) {
        std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        BreakClass current = classify(c);
        bool keepsUnit = inUnitAfterSlash && current.breaksAround;
        inUnitAfterSlash = previous.slash && current.breaksAround;
        bool endsWord =
            current.space || (!previous.space && !keepsUnit && breaksBetween(previous, current));
        if (endsWord && start > wordStart) {
            onWord(text.substr(wordStart, start - wordStart));
        }
        if (current.space) {
            onSpace(text.substr(start, at - start));
            wordStart = at;
        } else if (endsWord) {
            wordStart = start;
        }
        previous = current;
    }
    if (length > wordStart) {
        onWord(text.substr(wordStart));
    }
}

}  // namespace web
