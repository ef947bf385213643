/*
 * Checks CommonFunc's text helpers against tables of inputs and expected results: trimming,
 * substring search, character and pattern predicates, URL encoding, a Big5 round trip and currency
 * formatting. Each table is run in a loop whose failure message names the input, and for the
 * predicate table also the function. A failing row is therefore identifiable without stopping the
 * rest. The currency test switches ICU's default locale through ScopedLocale and expects the same
 * output in every locale it tries.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>

#include "common/CommonFunc.h"

namespace {

using common::CommonFunc;

TEST(CommonFuncTextTest, TrimRemovesWhiteSpaceAndLineBreaksAtBothEnds) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // Trimming covers Unicode blanks as well: ideographic space U+3000, no-break space U+00A0 and
    // line separator U+2028 are removed at the ends. An inner space, as in the last row, stays.
    const Case cases[] = {
        {"  abc \n", "abc"},
        {"\t\r\na b\n\n", "a b"},
        {"\u3000中文\u3000", "中文"},
        {"\u00A0x\u2028", "x"},
        {"   ", ""},
        {"", ""},
        {"中 文", "中 文"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunc::trim(c.text), c.trimmed) << "'" << c.text << "'";
    }
}

// An empty needle or an empty haystack each gives false.
TEST(CommonFuncTextTest, FindNeedsBothTexts) {
    EXPECT_TRUE(CommonFunc::isExists_find("北京西站", "西站"));
    EXPECT_FALSE(CommonFunc::isExists_find("北京西站", "东站"));
    EXPECT_FALSE(CommonFunc::isExists_find("北京西站", ""));
    EXPECT_FALSE(CommonFunc::isExists_find("", "站"));
}

// One row of the predicate table: the function, its name for the failure message, the input and
// the expected answer.
struct BoolCase {
    bool (*check)(std::string_view);
    const char* name;
    std::string text;
    bool expected;
};

// Expands to the member's address followed by its name as a string literal, which fill the first
// two fields of a row.
#define NAMED(operation) &CommonFunc::operation, #operation

// The empty-text rows differ by predicate. Empty text gives true for isExistsAtoZ,
// isIncludeNonChineseChar, isOnlyAtoZ and isValidID, and false for the others.
const BoolCase kCharacterCases[] = {
    {NAMED(isIncludeChinese), "", false},
    {NAMED(isIncludeChinese), "Room 5, Tower A (east)", false},
    {NAMED(isIncludeChinese), "abc中", true},
    {NAMED(isIncludeChinese), "tab\tinside", true},
    // The Kelvin sign folds to "k" when case is ignored.
    {NAMED(isIncludeChinese), "\u212A", false},
    {NAMED(isExistsAtoZ), "", true},
    {NAMED(isExistsAtoZ), "123", false},
    {NAMED(isExistsAtoZ), "12a", true},
    {NAMED(isExistsAtoZ), "中文", false},
    {NAMED(isExistsAtoZ), "中 文", true},
    {NAMED(isIncludeNonChineseChar), "", true},
    {NAMED(isIncludeNonChineseChar), "中文", false},
    {NAMED(isIncludeNonChineseChar), "中1", true},
    {NAMED(isIncludeNonChineseChar), "中-", true},

    {NAMED(isCorrectEngName), "", false},
    {NAMED(isCorrectEngName), "John Smith", true},
    {NAMED(isCorrectEngName), "SMITH, J.", true},
    {NAMED(isCorrectEngName), ".John", false},
    {NAMED(isCorrectEngName), "John3", false},
    {NAMED(isOnlyAtoZ), "", true},
    {NAMED(isOnlyAtoZ), "Abc", true},
    {NAMED(isOnlyAtoZ), "Ab c", false},
    {NAMED(isOnlyAtoZ), "Abé", false},
    {NAMED(isValidID), "", true},
    {NAMED(isValidID), "AB12", true},
    {NAMED(isValidID), "g12/3(a).b", true},
    {NAMED(isValidID), "/12", false},
    // The class ".-/" is the range from "." to "/": no hyphen.
    {NAMED(isValidID), "ab-12", false},
    {NAMED(isValidEmail), "", false},
    {NAMED(isValidEmail), "a@b.", false},
    {NAMED(isValidEmail), "a@b.c", true},
    {NAMED(isValidEmail), "first_last@mail-box.example.com", true},
    {NAMED(isValidEmail), "first last@example.com", false},
    {NAMED(isXMLEscapeCharacter), "<", true},
    {NAMED(isXMLEscapeCharacter), ">", true},
    {NAMED(isXMLEscapeCharacter), "<>", false},
    {NAMED(isXMLEscapeCharacter), "", false},
};

#undef NAMED

TEST(CommonFuncTextTest, CharacterAndPatternChecks) {
    for (const auto& c : kCharacterCases) {
        EXPECT_EQ(c.check(c.text), c.expected) << c.name << "(\"" << c.text << "\")";
    }
}

// Each flag admits one extra character besides letters. A row fails when its text holds a
// character whose flag is off: "a b" with only the full stop and comma allowed gives false. Empty
// text passes.
TEST(CommonFuncTextTest, LettersWithAllowances) {
    struct Case {
        std::string text;
        bool fullstop, space, comma;
        bool expected;
    };
    const Case cases[] = {
        {"a b", false, true, false, true},   {"a b", true, false, true, false},
        {"a.b", true, false, false, true},   {"a.b", false, true, true, false},
        {"a,b", false, false, true, true},   {"a,b", true, true, false, false},
        {"A. b, c", true, true, true, true}, {"", false, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunc::isOnlyAtoZ_allowFullstop_allowSapce_allowComma(c.text, c.fullstop,
                                                                             c.space, c.comma),
                  c.expected)
            << "'" << c.text << "' full stop " << c.fullstop << " space " << c.space << " comma "
            << c.comma;
    }
}

// Blanks between digits pass only when allowed; a letter fails either way.
TEST(CommonFuncTextTest, DigitsWithOrWithoutBlanks) {
    EXPECT_TRUE(CommonFunc::isOnlyDigit_allowSapce("", false));
    EXPECT_TRUE(CommonFunc::isOnlyDigit_allowSapce("0123", false));
    EXPECT_FALSE(CommonFunc::isOnlyDigit_allowSapce("01 23", false));
    EXPECT_TRUE(CommonFunc::isOnlyDigit_allowSapce("01 23", true));
    EXPECT_FALSE(CommonFunc::isOnlyDigit_allowSapce("01a", true));
}

// Only letters, digits and - . _ ~ pass unchanged. Every other character becomes %XX with
// upper-case hex, and a non-ASCII character becomes one %XX per UTF-8 byte: 中 gives three.
TEST(CommonFuncTextTest, UrlEncodingEscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(CommonFunc::urlEncode("a b&c=d/中"), "a%20b%26c%3Dd%2F%E4%B8%AD");
    EXPECT_EQ(CommonFunc::urlEncode("!*'();:@&=+$,/?%#[]\" "),
              "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D%22%20");
    EXPECT_EQ(CommonFunc::urlEncode("Az09-._~"), "Az09-._~");
}

// Text is converted to Big5 and back. A character Big5 lacks, such as the emoji, or bytes that are
// not valid UTF-8 give std::nullopt instead of a partial string.
TEST(CommonFuncTextTest, Big5RoundTripKeepsTraditionalTextAndRefusesWhatItLacks) {
    EXPECT_EQ(CommonFunc::stringEncodingBig5("繁體中文 ABC"), "繁體中文 ABC");
    EXPECT_EQ(CommonFunc::stringEncodingBig5(""), "");
    EXPECT_EQ(CommonFunc::stringEncodingBig5("表情😀"), std::nullopt);
    EXPECT_EQ(CommonFunc::stringEncodingBig5("\xFF"), std::nullopt);
}

// Sets ICU's default locale while it lives.
class ScopedLocale {
  public:
    // Copies the current default locale before switching, so the destructor can put it back after
    // the test.
    explicit ScopedLocale(const char* name) : previous_(icu::Locale::getDefault()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
    }
    ~ScopedLocale() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(previous_, status);
    }

  private:
    icu::Locale previous_;
};

// Digits sets both the minimum and the maximum fraction length, so 1234.5 with 2 gives 1,234.50.
// Halves round to the even neighbour: 1234.5 gives 1,234 and 1235.5 gives 1,236. A leading number
// is read from "12abc", non-numeric text gives 0, and a negative digit count gives no fraction.
TEST(CommonFuncTextTest, CurrencyWithoutSymbolInTheDevicesLocale) {
    struct Case {
        std::string amount;
        int digits;
        std::string expected;
    };
    const Case cases[] = {
        {"1234.5", 2, "1,234.50"}, {"1234.567", 2, "1,234.57"}, {"1234.5", 1, "1,234.5"},
        {"1234.5", 0, "1,234"},    {"1235.5", 0, "1,236"},      {"-3", 0, "-3"},
        {"12abc", 2, "12.00"},     {"abc", 2, "0.00"},          {"7", -1, "7"},
    };
    for (const char* locale : {"en_US", "zh_CN"}) {
        ScopedLocale scoped(locale);
        for (const auto& c : cases) {
            EXPECT_EQ(CommonFunc::formatCurrency_withMaxFractionDigits(c.amount, c.digits),
                      c.expected)
                << locale << " '" << c.amount << "' with " << c.digits;
        }
        // formatCurrency keeps no fraction digits, so 99.99 rounds up to 100.
        EXPECT_EQ(CommonFunc::formatCurrency("99.99"), "100") << locale;
    }
}

}  // namespace
