#include "common/NSDataBase64.h"

#include <gtest/gtest.h>

namespace {

using common::Bytes;
using common::NSDataBase64;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(NSDataBase64Test, EncodesWithPaddingAndLineBreaksAtRoundedUpLengths) {
    struct Case {
        std::string_view input;
        unsigned lineLength;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"a", 0, "YQ=="},
        {"ab", 0, "YWI="},
        {"abc", 0, "YWJj"},
        {"abcdefghijkl", 8, "YWJjZGVm\nZ2hpamts\n"},
        // Eight characters reach the length of 8 at the second group: a break follows it.
        {"abcdef", 8, "YWJjZGVm\n"},
        // A length of 6 is rounded up to 8.
        {"abcdefghi", 6, "YWJjZGVm\nZ2hp"},
        {"abcdefghi", 1, "YWJj\nZGVm\nZ2hp\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSDataBase64::base64EncodingWithLineLength(bytesOf(c.input), c.lineLength),
                  c.expected)
            << c.input << " / " << c.lineLength;
    }
}

TEST(NSDataBase64Test, EncodesEveryByteValueAndDecodesItBack) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) {
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    std::string text = NSDataBase64::base64EncodingWithLineLength(all, 76);
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString(text), all);
}

TEST(NSDataBase64Test, DecodingSkipsForeignCharactersAndStopsAtPadding) {
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("Y W\nJ j"), bytesOf("abc"));
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("YQ==YWJj"), bytesOf("a"));
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("YWI="), bytesOf("ab"));
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("***"), Bytes{});
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString(""), Bytes{});
}

}  // namespace
