/*
 * Implements the Text helpers with ICU and the standard library. Numbers are read by scanning the
 * leading blanks, sign and digits by hand: integers saturate instead of overflowing, and doubles
 * pass only the scanned prefix to strtod_l in the C locale. Each UTF-16 operation converts the
 * UTF-8 input to an icu::UnicodeString, clamps and widens the range with codePointBounds, then
 * converts back, so every call pays a full conversion. Percent escaping works byte by byte;
 * unescaping decodes every escape first and checks the UTF-8 validity of the whole result only at
 * the end.
 */
#include "foundation/Text.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <locale.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/Log.h"

namespace foundation {

namespace {

// The six characters isspace accepts in the C locale, tested directly so that the process locale
// cannot change what counts as a blank.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Takes a plain char, so a negative char from a UTF-8 byte needs no cast and is simply not a
// digit.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i;
}

// The length of the floating-point number at the start of `text` (sign, digits, point,
// exponent), or 0 when there is none. An exponent counts only when it has digits.
std::size_t numberPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Digits may stand before the point, after it, or on both sides; only one side needs any.
    std::size_t integerEnd = skipDigits(text, i);
    bool hasDigits = integerEnd > i;
    i = integerEnd;
    if (i < text.size() && text[i] == '.') {
        std::size_t fractionEnd = skipDigits(text, i + 1);
        hasDigits = hasDigits || fractionEnd > i + 1;
        i = fractionEnd;
    }
    // A lone sign or point such as "+" or "." has no digits and gives 0, so doubleValue answers
    // 0.0 instead of parsing nothing.
    if (!hasDigits) {
        return 0;
    }
    // For "-.5e" the sign and ".5" give 3, and the "e" without digits is left out, so the length
    // stays 3; "-.5e+2" gives 6.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            ++e;
        }
        std::size_t exponentEnd = skipDigits(text, e);
        if (exponentEnd > e) {
            i = exponentEnd;
        }
    }
    return i;
}

// Reads a number with a "." decimal point whatever LC_NUMERIC says; overflow gives an infinity
// and underflow zero, as strtod does.
double parseCLocale(const std::string& number) {
    // One C locale is created on first use and shared by every call for the life of the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // Only the scanned prefix reaches strtod_l, so forms it would accept but the scanner does not,
    // such as "inf", "nan" or "0x1p3", read as 0 or as their leading digits ("0x1p3" reads 0).
    return strtod_l(number.c_str(), nullptr, cLocale);
}

std::string shortestText(double value) {
    std::array<char, 64> buffer{};
    // to_chars without a format writes the shortest text that reads back to the same double, e.g.
    // 0.1 gives "0.1"; on failure the result is empty.
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

icu::UnicodeString toUnicode(std::string_view text) {
    // ICU's StringPiece counts in int32_t, so the byte count is capped at its maximum; invalid
    // UTF-8 becomes U+FFFD.
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(std::min<std::size_t>(
                                          text.size(), std::numeric_limits<int32_t>::max()))));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Clamps a UTF-16 range to the text and widens it so that neither end splits a surrogate pair.
std::pair<int32_t, int32_t> codePointBounds(const icu::UnicodeString& text, TextRange range) {
    auto length = static_cast<std::size_t>(text.length());
    std::size_t start = std::min(range.location, length);
    // start is at most length, so length - start cannot underflow, and taking the smaller length
    // keeps location + length from overflowing.
    std::size_t end = start + std::min(range.length, length - start);
    // ICU answers 0 for a start at the very end, which is already a boundary.
    int32_t first = start < length ? text.getChar32Start(static_cast<int32_t>(start))
                                   : static_cast<int32_t>(length);
    // In "a😀b" (units a=0, the pair 1 and 2, b=3) the range {2,1} gives start 2 and end 3;
    // getChar32Start(2) is 1 and getChar32Limit(3) stays 3, so the bounds become [1,3), the whole
    // emoji.
    return {first, text.getChar32Limit(static_cast<int32_t>(end))};
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(static_cast<char>(c)) ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

// The value of one hexadecimal digit in either case, or -1 when the character is not one.
int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        // U8_NEXT advances i past the next sequence and sets c negative when that sequence is
        // ill-formed.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

int Text::intValue(std::string_view text) {
    // The 64-bit reading is clamped to int, so "3000000000" gives INT_MAX and "-3000000000" gives
    // INT_MIN.
    return static_cast<int>(std::clamp<std::int64_t>(integerValue(text), INT_MIN, INT_MAX));
}

std::int64_t Text::integerValue(std::string_view text) {
    // No blank may follow the sign: "- 5" has no digits after the sign and reads 0.
    std::size_t i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The magnitude stops growing once it passes the largest value either sign can hold.
    constexpr std::uint64_t limit = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // The test keeps magnitude * 10 + digit at or below 2^63: with magnitude
        // 922337203685477580, digit 8 gives exactly 2^63 and digit 9 saturates. Once at the limit
        // it stays there for every further digit.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (negative) {
        // 2^63 does not fit in int64_t, so it is mapped straight to the minimum instead of being
        // negated.
        return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
    }
    // A positive magnitude of 2^63 is one past the maximum and is capped to 2^63 - 1.
    return static_cast<std::int64_t>(std::min(magnitude, limit - 1));
}

double Text::doubleValue(std::string_view text) {
    // Leading blanks are dropped first, so "  1.5abc" scans "1.5" and reads 1.5.
    text.remove_prefix(skipBlanks(text, 0));
    std::size_t length = numberPrefixLength(text);
    return length == 0 ? 0.0 : parseCLocale(std::string(text.substr(0, length)));
}

bool Text::isAllDigits(std::string_view text) {
    // Signs and points are not digits, so "-1" and "1.5" give false.
    return std::all_of(text.begin(), text.end(), isDigit);
}

float Text::floatValue(std::string_view text) {
    return static_cast<float>(doubleValue(text));
}

std::string Text::fixed(double value, int decimals) {
    // A negative count becomes 0 decimals. With at most 40 decimals, a sign and a point, the
    // widest result is about 351 characters, so 400 is enough.
    decimals = std::clamp(decimals, 0, 40);
    // The largest double has 309 integer digits.
    std::array<char, 400> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    // Infinities and NaN are written by to_chars as "inf", "-inf" or "nan".
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

std::string Text::describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::number_integer:
            // Signed and unsigned integers are read as their own kinds, so an unsigned value above
            // the int64_t range keeps its digits.
            return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return shortestText(value.get<double>());
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "1" : "0";
        case nlohmann::json::value_t::null:
            return "<null>";
        default:
            // Arrays, objects and any other kind are dumped compactly without ASCII escaping, and
            // invalid UTF-8 inside them becomes U+FFFD instead of making dump throw.
            return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

std::string Text::describe(const nlohmann::json* value) {
    return value ? describe(*value) : std::string("(null)");
}

std::size_t Text::utf16Length(std::string_view text) {
    // Invalid bytes count as the U+FFFD characters that replace them.
    return static_cast<std::size_t>(toUnicode(text).length());
}

std::string Text::utf16Substring(std::string_view text, TextRange range) {
    icu::UnicodeString unicode = toUnicode(text);
    auto [start, end] = codePointBounds(unicode, range);
    // The substring constructor copies end - start units from start, which already lie on code
    // point boundaries.
    return toUtf8(icu::UnicodeString(unicode, start, end - start));
}

std::string Text::replacingUtf16Range(std::string_view text, TextRange range,
                                      std::string_view replacement) {
    icu::UnicodeString unicode = toUnicode(text);
    auto [start, end] = codePointBounds(unicode, range);
    // In "a😀b", replacing {2,1} with "x" gives "axb", because the widened bounds cover the whole
    // surrogate pair.
    unicode.replace(start, end - start, toUnicode(replacement));
    return toUtf8(unicode);
}

TextRange Text::lastComposedCharacterRange(std::string_view text) {
    icu::UnicodeString unicode = toUnicode(text);
    int32_t length = unicode.length();
    if (length == 0) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // The start of the last code point, kept as the answer when the break iterator cannot be
    // created.
    int32_t start = unicode.getChar32Start(length - 1);
    if (U_SUCCESS(status)) {
        characters->setText(unicode);
        characters->last();
        // last() moves to the end of the text, and previous() returns the grapheme boundary before
        // it: for "e" followed by U+0301 (two units) it returns 0, so the range is {0,2}.
        start = characters->previous();
    } else {
        Log::write(std::string("Text: no character break rules (") + u_errorName(status) +
                   "); deleting one code point");
    }
    // The length runs from the boundary to the end of the text, so the range always ends at the
    // last unit.
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(length - start)};
}

std::string Text::percentEscape(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            // Each escaped byte becomes two uppercase hex digits: a space gives "%20" (never "+"),
            // and "é", UTF-8 bytes C3 A9, gives "%C3%A9".
            escaped.push_back(hexDigits[byte >> 4]);
            escaped.push_back(hexDigits[byte & 0x0F]);
        }
    }
    return escaped;
}

std::optional<std::string> Text::percentUnescape(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes.push_back(text[i]);
            continue;
        }
        // Both hex digits must lie inside the text, so a trailing "%" or "%4" gives none.
        int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
        int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // A decoded byte may have any value, a NUL byte included.
        bytes.push_back(static_cast<char>(high * 16 + low));
        // Skips the two hex digits; the loop's increment then moves past the second.
        i += 2;
    }
    // Validity is checked on the whole result, so "%C3" alone fails while "%C3%A9" passes, and
    // invalid bytes that stood unescaped in the input fail too.
    if (!isValidUtf8(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace foundation
