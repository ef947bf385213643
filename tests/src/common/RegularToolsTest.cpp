/*
 * Runs RegularTools' whole-text validators over one table of inputs and expected verdicts. Each
 * row holds the validator, its name for the failure message, the text and whether it must be
 * accepted. The rows probe the edges of each rule: lengths one under and one over the limit, stray
 * spaces, and characters just outside an allowed range.
 */
#include "common/RegularTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using common::RegularTools;

struct Case {
    bool (*check)(std::string_view);
    const char* name;
    std::string text;
    bool accepted;
};

#define NAMED(operation) &RegularTools::operation, #operation

// Rows with a leading or trailing space are rejected, showing that a match must cover the whole
// text rather than part of it.
const Case kCases[] = {
    // Eleven digits after 13, 15 (but 154) or 18.
    {NAMED(validateMobile), "13812345678", true},
    {NAMED(validateMobile), "15012345678", true},
    {NAMED(validateMobile), "15912345678", true},
    {NAMED(validateMobile), "18012345678", true},
    {NAMED(validateMobile), "18912345678", true},
    {NAMED(validateMobile), "15412345678", false},
    {NAMED(validateMobile), "14012345678", false},
    {NAMED(validateMobile), "17012345678", false},
    {NAMED(validateMobile), "1381234567", false},
    {NAMED(validateMobile), "138123456789", false},
    {NAMED(validateMobile), "138 1234567", false},
    {NAMED(validateMobile), "1381234567 ", false},
    {NAMED(validateMobile), "", false},
    // Digits only after 18: a comma is no digit.
    {NAMED(validateMobile), "18,12345678", false},
    {NAMED(validateMobile), "15,12345678", false},

    {NAMED(validateEmail), "user@example.com", true},
    {NAMED(validateEmail), "first.last+tag@mail.example.cn", true},
    {NAMED(validateEmail), "user@example.c", false},
    {NAMED(validateEmail), "user@example.museum", false},
    {NAMED(validateEmail), "user@@example.com", false},
    {NAMED(validateEmail), "用户@example.com", false},
    {NAMED(validateEmail), " user@example.com", false},

    // 6 to 20 letters or digits; the possessive quantifier gives nothing back to "$".
    {NAMED(validateUserName), "abc123", true},
    {NAMED(validateUserName), "abcdefghij0123456789", true},
    {NAMED(validateUserName), "abc12", false},
    {NAMED(validateUserName), "abcdefghij0123456789x", false},
    {NAMED(validateUserName), "abc_123", false},
    {NAMED(validateUserName), "abcdef中", false},
    {NAMED(validatePassword), "Passw0rd", true},
    {NAMED(validatePassword), "12345", false},
    {NAMED(validatePassword), "123456789012345678901", false},
    {NAMED(validatePassword), "pass word", false},

    // 4 to 8 characters from U+4E00 to U+9FA5.
    {NAMED(validateNickname), "张三李四", true},
    {NAMED(validateNickname), "一二三四五六七龥", true},
    {NAMED(validateNickname), "张三李", false},
    {NAMED(validateNickname), "一二三四五六七八九", false},
    {NAMED(validateNickname), "张三李a", false},
    {NAMED(validateNickname), "〇〇〇〇", false},
    {NAMED(validateNickname), "鿦鿦鿦鿦", false},

    // 15 or 18 characters, all digits but the last, which may also be x or X.
    {NAMED(validateIdentityCard), "110101900101123", true},
    {NAMED(validateIdentityCard), "110101199001011234", true},
    {NAMED(validateIdentityCard), "11010119900101123X", true},
    {NAMED(validateIdentityCard), "11010190010112x", true},
    {NAMED(validateIdentityCard), "1101011990010112", false},
    {NAMED(validateIdentityCard), "11010119900101123Y", false},
    {NAMED(validateIdentityCard), "X10101199001011234", false},
    {NAMED(validateIdentityCard), "", false},
};

#undef NAMED

// EXPECT_EQ rather than ASSERT keeps the loop going after a failing row, so a single run reports
// every wrong verdict with the validator's name and the input.
TEST(RegularToolsTest, WholeTextChecks) {
    for (const auto& c : kCases) {
        EXPECT_EQ(c.check(c.text), c.accepted) << c.name << "(\"" << c.text << "\")";
    }
}

}  // namespace
