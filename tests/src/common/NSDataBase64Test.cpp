#include "common/NSDataBase64.h"

#include <gtest/gtest.h>

// The encoding and both decoding modes are tested with foundation's Base64; this holds the
// category's names to the line-breaking encoder and the lenient mode, which avatars rely on.

namespace {

using common::NSDataBase64;
using foundation::Bytes;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(NSDataBase64Test, EncodesWithLineBreaksAndDecodesLeniently) {
    EXPECT_EQ(NSDataBase64::base64Encoding(bytesOf("abcdefghi")), "YWJjZGVmZ2hp");
    EXPECT_EQ(NSDataBase64::base64EncodingWithLineLength(bytesOf("abcdefghi"), 6),
              "YWJjZGVm\nZ2hp");
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("Y W\nJ j"), bytesOf("abc"));
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("YQ==YWJj"), bytesOf("a"));
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("***"), Bytes{});
}

}  // namespace
