#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/TextRange.h"

namespace foundation {

// The platform's text semantics in one place: how a text reads as a number, how numbers and
// values are written into texts, UTF-16 counting, and percent-escaping. Texts are UTF-8;
// invalid UTF-8 is read as U+FFFD and never fails.
class Text {
  public:
    Text() = delete;

    // The leading number of a text: leading blanks, an optional sign, then digits up to the first
    // other character; 0 when there is none. Out-of-range values saturate.
    static int intValue(std::string_view text);
    static std::int64_t integerValue(std::string_view text);
    // Leading blanks, sign, digits, a decimal point and an exponent, so "1.5abc" reads 1.5; 0 when
    // the text does not start with a number.
    static double doubleValue(std::string_view text);
    static float floatValue(std::string_view text);
    // Whether every character is an ASCII digit; the empty text has none that is not.
    static bool isAllDigits(std::string_view text);

    // "%f" (six decimals) and "%.Nf": always a decimal point, whatever the process locale.
    static std::string fixed(double value, int decimals = 6);
    // "%@" of a value: a text as it is, an integer as its digits, a floating number as the
    // shortest text that reads back ("3.5", "0.1"), a boolean as "1" or "0", null as "<null>".
    // Arrays and objects are written as compact JSON.
    static std::string describe(const nlohmann::json& value);
    // "%@" of a value that may be missing (null pointer): "(null)" when it is.
    static std::string describe(const nlohmann::json* value);

    static std::size_t utf16Length(std::string_view text);
    // The part of the text in `range`. A range running past the end stops at the end; a range
    // that cuts a surrogate pair is widened to the whole pair, so the result is always valid.
    static std::string utf16Substring(std::string_view text, TextRange range);
    // The text with `range` replaced, with the same clamping and widening as utf16Substring.
    static std::string replacingUtf16Range(std::string_view text, TextRange range,
                                           std::string_view replacement);
    // The range of the last user-perceived character (an emoji with modifiers, a letter with
    // combining marks, a flag), which delete-backward removes as one; empty for an empty text.
    static TextRange lastComposedCharacterRange(std::string_view text);

    // Percent-escaping of the UTF-8 bytes for URL queries and form bodies: everything but ALPHA,
    // DIGIT, "-", ".", "_" and "~" becomes "%XX".
    static std::string percentEscape(std::string_view text);
    // The reverse; none when a "%" is not followed by two hexadecimal digits or the bytes are not
    // valid UTF-8. "+" stays "+".
    static std::optional<std::string> percentUnescape(std::string_view text);
};

}  // namespace foundation
