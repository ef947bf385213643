#include "common/NSDataBase64.h"

#include <gtest/gtest.h>

// The encoding and both decoding modes are tested with foundation's Base64; this holds the
// category's names to the line-breaking encoder and the lenient mode, which avatars rely on.

namespace {

using common::NSDataBase64;
using foundation::Bytes;

TEST(NSDataBase64Test, EncodesWithLineBreaksAndDecodesLeniently) {
    const Bytes abcdef{'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(NSDataBase64::base64Encoding(abcdef), "YWJjZGVm");
    EXPECT_EQ(NSDataBase64::base64EncodingWithLineLength(abcdef, 6), "YWJjZGVm\n");
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("Y W\nJ j"), (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("YQ==YWJj"), Bytes{'a'});
    EXPECT_EQ(NSDataBase64::dataWithBase64EncodedString("***"), Bytes{});
}

}  // namespace
