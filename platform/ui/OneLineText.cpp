#include "ui/OneLineText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ui {

namespace {

bool isLineBreak(UChar32 c) {
    if (c < 0) {
        return false;  // a byte that starts no character
    }
    auto kind = static_cast<ULineBreak>(u_getIntPropertyValue(c, UCHAR_LINE_BREAK));
    return kind == U_LB_MANDATORY_BREAK || kind == U_LB_CARRIAGE_RETURN || kind == U_LB_LINE_FEED ||
           kind == U_LB_NEXT_LINE;
}

// Calls `visit(start, end, c)` for each character of `text` in turn, with its byte range; a byte
// that starts no character comes as one of its own, with a negative `c`.
template <typename Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // Beyond what ICU's offsets reach, nothing is looked at: no paste or field comes near it.
    auto length = static_cast<std::int32_t>(
        std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max()));
    for (std::int32_t at = 0; at < length;) {
        std::int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        visit(static_cast<std::size_t>(start), static_cast<std::size_t>(at), c);
    }
}

}  // namespace

std::string OneLineText::flattened(std::string_view text) {
    std::string flat;
    flat.reserve(text.size());
    bool afterCarriageReturn = false;
    forEachCharacter(text, [&](std::size_t start, std::size_t end, UChar32 c) {
        // "\r\n" is one line break, so one space.
        bool secondHalf = afterCarriageReturn && c == '\n';
        afterCarriageReturn = c == '\r';
        if (secondHalf) {
            return;
        }
        if (isLineBreak(c)) {
            flat += ' ';
        } else {
            flat.append(text.substr(start, end - start));
        }
    });
    return flat;
}

std::string OneLineText::pasted(std::string_view text) {
    std::size_t first = text.size();
    std::size_t last = 0;
    forEachCharacter(text, [&](std::size_t start, std::size_t end, UChar32 c) {
        if (c < 0 || !u_isUWhiteSpace(c)) {
            first = std::min(first, start);
            last = end;
        }
    });
    return first < last ? flattened(text.substr(first, last - first)) : std::string();
}

}  // namespace ui
