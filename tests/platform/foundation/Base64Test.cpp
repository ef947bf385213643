#include "foundation/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

using foundation::Base64;
using foundation::Bytes;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64Test, EncodesWithPaddingAndLineBreaksAtRoundedUpLengths) {
    struct Case {
        std::string_view bytes;
        unsigned lineLength;
        std::string_view text;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"", 8, ""},
        {"a", 0, "YQ=="},
        {"ab", 0, "YWI="},
        {"abc", 0, "YWJj"},
        {"\xfb\xff", 0, "+/8="},
        {"abcdefghijkl", 8, "YWJjZGVm\nZ2hpamts\n"},
        // Eight characters reach the length of 8 at the second group: a break follows it.
        {"abcdef", 8, "YWJjZGVm\n"},
        // A length of 6 is rounded up to 8.
        {"abcdefghi", 6, "YWJjZGVm\nZ2hp"},
        {"abcdefghi", 1, "YWJj\nZGVm\nZ2hp\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(bytesOf(c.bytes), c.lineLength), c.text)
            << c.bytes << " / " << c.lineLength;
    }
}

TEST(Base64Test, EveryByteValueComesBackInBothModes) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) {
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    for (unsigned lineLength : {0u, 76u}) {
        std::string text = Base64::encode(all, lineLength);
        EXPECT_EQ(Base64::decode(text, Base64::Mode::Strict), all) << lineLength;
        EXPECT_EQ(Base64::decode(text, Base64::Mode::Lenient), all) << lineLength;
    }
}

// What each mode makes of a text: the bytes, or nothing where the strict mode refuses it.
TEST(Base64Test, TheStrictModeRefusesWhatTheLenientModeSkips) {
    struct Case {
        std::string_view text;
        std::optional<std::string_view> strict;
        std::string_view lenient;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Zm9v", "foo", "foo"},
        {"Zm9vYg==", "foob", "foob"},
        {"Zg==", "f", "f"},
        // Line feeds and "\r\n" pairs are skipped by both.
        {"Zm\n9v", "foo", "foo"},
        {"Zm\r\n9vYmE=\n", "fooba", "fooba"},
        // An incomplete last group: dropped by the strict mode, decoded as far as it holds whole
        // bytes by the lenient one.
        {"Zm9vY", "foo", "foo"},
        {"Zm9vYg", "foo", "foob"},
        {"Zm9vYmE", "foo", "fooba"},
        {"Zm9", "", "fo"},
        {"Zg=", "", "f"},
        // Foreign characters: refused by the strict mode, skipped by the lenient one.
        {"Zm9v\r", std::nullopt, "foo"},
        {"Zm 9v", std::nullopt, "foo"},
        {"Y W\nJ j", std::nullopt, "abc"},
        {"Zm9v-", std::nullopt, "foo"},
        {"Zm!v", std::nullopt, "fk"},
        {"Zm\xc3\xa9v", std::nullopt, "fk"},
        {"***", std::nullopt, ""},
        // Padding: the strict mode takes at most two "=" and nothing after them; the lenient mode
        // stops at the first.
        {"Zg===", std::nullopt, "f"},
        {"Zg=a", std::nullopt, "f"},
        {"YQ==YWJj", std::nullopt, "a"},
        {"=Zm9v", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        auto strict = Base64::decode(c.text, Base64::Mode::Strict);
        if (c.strict) {
            EXPECT_EQ(strict, bytesOf(*c.strict)) << c.text;
        } else {
            EXPECT_EQ(strict, std::nullopt) << c.text;
        }
        EXPECT_EQ(Base64::decode(c.text, Base64::Mode::Lenient), bytesOf(c.lenient)) << c.text;
    }
}

}  // namespace
