/*
 * Checks the string helpers of Text against tables of input and expected output. The areas covered
 * are leading-number parsing that clamps at the integer limits, fixed and descriptive formatting
 * of numbers and JSON values, UTF-16 unit counting, substrings and replacement over UTF-8 text,
 * the range of the last composed character, and percent escaping with its inverse. Every range is
 * a TextRange of {location, length} in UTF-16 units, not bytes. Each table loop streams the input
 * into the failure message, so a failing row names itself.
 */
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using foundation::Text;
using foundation::TextRange;
using nlohmann::json;

// intValue skips leading whitespace, takes one sign, then reads digits up to the first non-digit.
// "- 5" gives 0 because the sign must touch the digits. A value beyond 32 bits clamps instead of
// wrapping: "2147483648" is one past INT_MAX and still gives INT_MAX, and the 23-digit case gives
// the same.
TEST(TextNumbers, IntValueReadsTheLeadingIntegerAndSaturates) {
    struct Case {
        std::string text;
        int expected;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"42", 42},
        {"  -17xyz", -17},
        {"+8", 8},
        {"\t\n 3 4", 3},
        {"abc", 0},
        {"- 5", 0},
        {"12.9", 12},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::intValue(c.text), c.expected) << '"' << c.text << '"';
    }
}

// 3000000000 does not fit in an int, so the first two rows show the wider type. The clamping rule
// is the same as intValue's, only at the int64 limits.
TEST(TextNumbers, IntegerValueIsSixtyFourBitAndSaturates) {
    struct Case {
        std::string text;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {"3000000000", 3000000000LL},
        {" -3000000000 km", -3000000000LL},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"-99999999999999999999999", std::numeric_limits<std::int64_t>::min()},
        {"x1", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::integerValue(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The rows pin down the grammar. A dot needs a digit on at least one side, so "." and "-.e3" give
// 0. An exponent counts only with a digit after its optional sign, so "1e" and "1e+" stop before
// the e. "7e1.5" stops at the second dot, giving 70. Hex prefixes and comma decimals are not read.
TEST(TextNumbers, DoubleValueReadsTheLeadingNumber) {
    struct Case {
        std::string text;
        double expected;
    };
    const std::vector<Case> cases = {
        {"1.5abc", 1.5}, {"  -2.25", -2.25}, {".5", 0.5},
        {"5.", 5.0},     {"+3", 3.0},        {"1e3", 1000.0},
        {"2E-2x", 0.02}, {"1e", 1.0},        {"1e+", 1.0},
        {"7e1.5", 70.0}, {"abc", 0.0},       {"", 0.0},
        {".", 0.0},      {"-", 0.0},         {"-.e3", 0.0},
        {"0x10", 0.0},   {"12,5", 12.0},     {"\n 116.39", 116.39},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Text::doubleValue(c.text), c.expected) << '"' << c.text << '"';
    }
    // Overflow gives infinity and underflow gives zero, unlike unreadable text, which also gives
    // zero but for a different reason.
    EXPECT_TRUE(std::isinf(Text::doubleValue("1e999")));
    EXPECT_EQ(Text::doubleValue("1e-999"), 0.0);
    // floatValue follows the same leading-number rule and is compared at float precision.
    EXPECT_FLOAT_EQ(Text::floatValue("39.9042 north"), 39.9042f);
}

// fixed rounds the binary value, not the decimal text. A large value is written out in full with
// no exponent, and zero decimals leaves no dot.
TEST(TextFormatting, FixedWritesTheGivenNumberOfDecimals) {
    struct Case {
        double value;
        int decimals;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {3.5, 6, "3.500000"},
        {0.0, 6, "0.000000"},
        {-116.397128, 6, "-116.397128"},
        {12.345, 2, "12.35"},
        {0.125, 2, "0.12"},    // exactly half: rounds to even, as printf does
        {-1.005, 2, "-1.00"},  // 1.005 is stored as 1.00499...
        {1e20, 2, "100000000000000000000.00"},
        {2.5, 0, "2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::fixed(c.value, c.decimals), c.expected) << c.value;
    }
    // The one-argument form writes six decimals.
    EXPECT_EQ(Text::fixed(39.9), "39.900000");
}

// describe writes integers as plain digits across the whole unsigned 64-bit range and floating
// values in shortest form. 100.0 loses its ".0", and 1e21 switches to exponent notation. Booleans
// become 1 and 0, JSON null becomes "<null>", and arrays become compact JSON.
TEST(TextFormatting, DescribeWritesEachKindOfValueAsThePlatformDoes) {
    struct Case {
        json value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"success", "success"},
        {"", ""},
        {12, "12"},
        {-3, "-3"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {3.5, "3.5"},
        {0.1, "0.1"},
        {100.0, "100"},
        {-0.25, "-0.25"},
        {1e21, "1e+21"},
        {true, "1"},
        {false, "0"},
        {nullptr, "<null>"},
        {json::array({1, "a"}), R"([1,"a"])"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::describe(c.value), c.expected) << c.value.dump();
    }
}

// The pointer form tells an absent key (null pointer, written "(null)") from a key present with
// JSON null ("<null>"). contains is checked first because operator[] on a const json must not be
// used with a missing key.
TEST(TextFormatting, DescribeOfAMissingValueIsNullInParentheses) {
    const json answer = {{"Code", 1}, {"Message", nullptr}};
    EXPECT_EQ(Text::describe(answer.contains("O_ID") ? &answer["O_ID"] : nullptr), "(null)");
    EXPECT_EQ(Text::describe(&answer["Message"]), "<null>");
    EXPECT_EQ(Text::describe(nullptr), "(null)");
    // A plain string argument is written as its text, non-ASCII included.
    EXPECT_EQ(Text::describe("北京"), "北京");
}

// A character outside the Basic Multilingual Plane counts two units, a surrogate pair, so "a😀b" is
// 4, while each CJK character counts one.
TEST(TextUtf16, LengthCountsUtf16Units) {
    EXPECT_EQ(Text::utf16Length(""), 0u);
    EXPECT_EQ(Text::utf16Length("abc"), 3u);
    EXPECT_EQ(Text::utf16Length("北京欢迎你"), 5u);
    EXPECT_EQ(Text::utf16Length("a😀b"), 4u);
    EXPECT_EQ(Text::utf16Length("\xFF"), 1u);  // invalid UTF-8 reads as one replacement character
}

// A range that starts or ends inside a surrogate pair widens to take the whole pair. A location
// past the end gives an empty string. A length past the end is cut at the end, even SIZE_MAX,
// without overflowing location plus length.
TEST(TextUtf16, SubstringClampsAndNeverSplitsASurrogatePair) {
    struct Case {
        std::string text;
        TextRange range;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"北京欢迎你", {2, 2}, "欢迎"},
        {"a😀b", {1, 2}, "😀"},
        {"a😀b", {1, 1}, "😀"},  // ends inside the pair
        {"a😀b", {2, 1}, "😀"},  // starts inside the pair
        {"a😀b", {2, 2}, "😀b"},
        {"a😀b", {3, 100}, "b"},  // runs past the end
        {"a😀b", {10, 5}, ""},    // starts past the end
        {"abc", {1, 0}, ""},
        {"abc", {0, SIZE_MAX}, "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::utf16Substring(c.text, c.range), c.expected)
            << c.text << " {" << c.range.location << ", " << c.range.length << "}";
    }
}

// Clamping matches utf16Substring. A location at or beyond the end appends, so {7, 3} on "abc"
// gives "abcd". A range touching half a pair replaces the whole pair: {2, 1} on "a😀b" with an
// empty replacement gives "ab". The last row removes the space at unit 3.
TEST(TextUtf16, ReplacingARangeClampsAndNeverSplitsASurrogatePair) {
    struct Case {
        std::string text;
        TextRange range;
        std::string replacement;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"abc", {1, 1}, "X", "aXc"},  {"abc", {3, 0}, "d", "abcd"},
        {"abc", {7, 3}, "d", "abcd"}, {"北京", {0, 2}, "上海", "上海"},
        {"", {0, 0}, "😀", "😀"},       {"a😀b", {2, 1}, "", "ab"},
        {"a😀b", {1, 1}, "X", "aXb"},  {"138 0013", {3, 1}, "", "1380013"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::replacingUtf16Range(c.text, c.range, c.replacement), c.expected)
            << c.text << " {" << c.range.location << ", " << c.range.length << "}";
    }
}

// The range covers the whole user-perceived character. In "x👍🏽", the thumb and the tone modifier
// take two units each, so the range is {1, 4}. The ZWJ family is three pairs plus two joiners, 8
// units from 0. Empty text gives {0, 0}.
TEST(TextUtf16, LastComposedCharacterCoversWholeClusters) {
    struct Case {
        std::string text;
        TextRange expected;
    };
    const std::vector<Case> cases = {
        {"", {0, 0}},
        {"abc", {2, 1}},
        {"中文", {1, 1}},
        {"a😀", {1, 2}},
        {"cafe\u0301", {3, 2}},                                  // e with a combining acute accent
        {"x👍🏽", {1, 4}},                                   // emoji with a skin tone
        {"🇨🇳", {0, 4}},                                          // flag: two regional indicators
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", {0, 8}},  // family joined by ZWJ
    };
    for (const auto& c : cases) {
        TextRange range = Text::lastComposedCharacterRange(c.text);
        EXPECT_EQ(range, c.expected)
            << c.text << " got {" << range.location << ", " << range.length << "}";
    }
}

// Only ASCII letters, digits and "-._~" pass through. Everything else, including "+", "/" and "%",
// becomes %XX in uppercase hex, one escape per UTF-8 byte. The last string is built with an
// explicit length so its NUL byte is kept and escaped.
TEST(TextPercent, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(Text::percentEscape("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(Text::percentEscape("a b&c=d"), "a%20b%26c%3Dd");
    EXPECT_EQ(Text::percentEscape("+/?#%"), "%2B%2F%3F%23%25");
    EXPECT_EQ(Text::percentEscape("北京"), "%E5%8C%97%E4%BA%AC");
    EXPECT_EQ(Text::percentEscape(std::string("\0\n", 2)), "%00%0A");
}

// Escaping then unescaping returns every input unchanged. Unescaping also accepts lowercase hex,
// and it leaves "+" as it stands instead of reading it as a space.
TEST(TextPercent, UnescapingReversesEscaping) {
    const std::vector<std::string> texts = {"",     "plain", "a b&c=d+e", "北京 朝阳区",
                                            "😀%25", "\t\r\n"};
    for (const auto& text : texts) {
        EXPECT_EQ(Text::percentUnescape(Text::percentEscape(text)), text) << text;
    }
    EXPECT_EQ(Text::percentUnescape("%e5%8c%97"), "北");
    EXPECT_EQ(Text::percentUnescape("a+b"), "a+b");
}

// nullopt is returned for a "%" without two hex digits after it. It is also returned when the
// decoded bytes are not valid UTF-8, as in the last two cases.
TEST(TextPercent, UnescapingRefusesBrokenEscapes) {
    for (const std::string text : {"%", "%4", "abc%", "%zz", "%4g", "%C3%28", "%FF"}) {
        EXPECT_EQ(Text::percentUnescape(text), std::nullopt) << text;
    }
}

}  // namespace
