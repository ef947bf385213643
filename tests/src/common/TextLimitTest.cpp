#include "common/TextLimit.h"

#include <gtest/gtest.h>

namespace {

using common::TextLimit;

TEST(TextLimitTest, AnEditFitsWhileTheTextStaysWithinTheLimitInUtf16Units) {
    struct Case {
        const char* text;
        foundation::TextRange range;
        const char* replacement;
        bool fits;  // with a limit of 6
    };
    const Case cases[] = {
        {"abcde", {5, 0}, "f", true},
        {"abcdef", {6, 0}, "g", false},
        {"abcdef", {0, 1}, "x", true},        // replacing keeps the length
        {"abcdef", {0, 0}, "", true},         // deleting always fits
        {"abcdefgh", {7, 1}, "", true},       // even in a text already too long
        {"中文字", {3, 0}, "符号", true},     // one unit each
        {"abcde", {5, 0}, "😀", false},       // a surrogate pair counts two
        {"abcd", {4, 0}, "😀", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + c.replacement);
        auto field = ui::TextField::create({});
        field->setText(c.text);
        EXPECT_EQ(TextLimit::editFits(*field, c.range, c.replacement, 6), c.fits);
    }
}

}  // namespace
