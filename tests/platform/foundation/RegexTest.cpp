/*
 * Checks Regex::matchesWhole, which succeeds only when the pattern covers the entire text, whether
 * or not the pattern carries ^ and $. It also checks isValid and the case-insensitive flag. An
 * invalid pattern answers false and writes one log line, while invalid UTF-8 text is matched
 * rather than rejected.
 */
#include "foundation/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/LogCapture.h"

namespace {

using foundation::LogCapture;
using foundation::Regex;

struct Case {
    std::string text;
    bool matches;
};

void expectMatches(const std::string& pattern, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(Regex::matchesWhole(pattern, c.text), c.matches)
            << pattern << " against \"" << c.text << '"';
    }
}

TEST(Regex, MobileNumberPattern) {
    // Eleven digits in all: a three-digit prefix, then eight more. [^4,\D] admits every digit
    // except 4 and also excludes the comma.
    expectMatches(R"(^((13[0-9])|(15[^4,\D])|(18[0,0-9]))\d{8}$)",
                  {
                      {"13800138000", true},
                      {"15912345678", true},
                      {"18612345678", true},
                      {"18,12345678", true},  // the class [0,0-9] holds a comma
                      {"15412345678", false},
                      {"15,12345678", false},
                      {"14012345678", false},
                      {"17012345678", false},
                      {"1380013800", false},
                      {"138001380000", false},
                      {"138 0013800", false},
                      {"", false},
                  });
}

TEST(Regex, PossessiveAndCjkPatterns) {
    // {6,20}+ is a possessive bound that takes 6 to 20 letters or digits and never backtracks into
    // them.
    expectMatches("^[A-Za-z0-9]{6,20}+$", {
                                              {"abc123", true},
                                              {"abc12", false},
                                              {std::string(20, 'a'), true},
                                              {std::string(21, 'a'), false},
                                              {"abc_123", false},
                                          });
    // Four to eight characters from the given CJK range; a Latin letter, or an emoji outside the
    // range, fails the match.
    expectMatches("^[一-龥]{4,8}$", {
                                        {"张三李四", true},
                                        {"欧阳张三李四王五", true},
                                        {"张三李", false},
                                        {"欧阳张三李四王五赵", false},
                                        {"张三李a", false},
                                        {"张三李四😀", false},
                                    });
    // 14 or 17 digits followed by a digit or an X, giving 15 or 18 characters; the 16-character
    // text fits neither.
    expectMatches(R"(^(\d{14}|\d{17})(\d|[xX])$)", {
                                                       {"110101199001011", true},
                                                       {"11010119900101123X", true},
                                                       {"1101011990010112", false},
                                                   });
}

TEST(Regex, PatternMustCoverTheWholeText) {
    expectMatches(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})",
                  {
                      {"a.b@example.com", true},
                      {"a.b@example.com ", false},
                      {"mail: a@example.com", false},
                      {"a@b.c", false},
                  });
    expectMatches("abc", {{"abc", true}, {"xabc", false}, {"abcx", false}});
    // Whole-text matching backtracks into later alternatives rather than stopping at a prefix.
    expectMatches("a|ab", {{"ab", true}});
    expectMatches("", {{"", true}, {"a", false}});
}

TEST(Regex, CaseInsensitiveOnlyWhenAsked) {
    EXPECT_FALSE(Regex::matchesWhole("login", "LOGIN"));
    EXPECT_TRUE(Regex::matchesWhole("login", "LOGIN", true));
    // Case folding leaves Chinese text unchanged, so the text still matches itself.
    EXPECT_TRUE(Regex::matchesWhole("企业用户登录", "企业用户登录", true));
    EXPECT_TRUE(Regex::matchesWhole("^[a-z]+$", "AbC", true));
    EXPECT_FALSE(Regex::matchesWhole("^[a-z]+$", "AbC"));
}

TEST(Regex, InvalidPatternAnswersFalseWithALogLine) {
    // An unclosed group, an unclosed class, a repeat with nothing to repeat, and a bound whose
    // minimum exceeds its maximum.
    for (const std::string pattern : {"(", "[a-", "**", "a{2,1}"}) {
        // A fresh capture for each pattern, so the single expected line comes from this pattern's
        // matchesWhole alone.
        LogCapture log;
        EXPECT_FALSE(Regex::isValid(pattern)) << pattern;
        EXPECT_TRUE(log.lines().empty()) << "isValid is silent";
        EXPECT_FALSE(Regex::matchesWhole(pattern, pattern)) << pattern;
        ASSERT_EQ(log.lines().size(), 1u) << pattern;
        EXPECT_TRUE(log.contains(pattern)) << log.lines().front();
    }
    EXPECT_TRUE(Regex::isValid("^[一-龥]{4,8}$"));
}

TEST(Regex, InvalidUtf8TextIsMatchedNotFatal) {
    // A lone 0xFF byte is not valid UTF-8; it fails [a-z] but is taken by the dot.
    EXPECT_FALSE(Regex::matchesWhole("^[a-z]+$", "ab\xFF"));
    EXPECT_TRUE(Regex::matchesWhole("^ab.$", "ab\xFF"));
}

}  // namespace
