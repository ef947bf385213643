#include "wallet/Base64.h"

#include <gtest/gtest.h>

// What each decoding mode takes and refuses is tested with foundation's Base64; these tests hold
// the wallet's names to the strict mode and its statuses.

namespace {

using foundation::Bytes;
using wallet::Base64;

TEST(Base64Test, SignaturesAndKeysAreReadByTheStrictRules) {
    EXPECT_EQ(wallet::encodeBase64(Bytes{0xfb, 0xff}), "+/8=");
    for (auto decode : {&wallet::decodeBase64, &Base64::decodeString}) {
        EXPECT_EQ(decode("Zm\r\n9vYmE=\n"), (Bytes{'f', 'o', 'o', 'b', 'a'}));
        EXPECT_TRUE(decode("Zm 9v").empty());  // the lenient mode would skip the blank
        EXPECT_TRUE(decode("Zg===").empty());
    }
}

TEST(Base64Test, DecodingStatusesTellTheRefusalAndTheSizeNeeded) {
    std::size_t length = 99;
    EXPECT_EQ(Base64::base64DecodeBytes({}, length, ""), 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(Base64::base64DecodeBytes({}, length, "Zg=="), Base64::kBufferTooSmall);
    EXPECT_EQ(length, 3u);  // four characters may hold three bytes
    Bytes buffer(3);
    EXPECT_EQ(Base64::base64DecodeBytes(buffer, length, "Zg=="), 0);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(buffer[0], 'f');
    EXPECT_EQ(Base64::base64DecodeBytes(buffer, length, "Z*=="), Base64::kInvalidCharacter);

    // Skipped line breaks do not count towards the size; the characters of an incomplete last
    // group do, though they are dropped.
    EXPECT_EQ(Base64::base64DecodeBytes({}, length, "Zm\r\n9vY\n"), Base64::kBufferTooSmall);
    EXPECT_EQ(length, 4u);
    Bytes four(4);
    EXPECT_EQ(Base64::base64DecodeBytes(four, length, "Zm\r\n9vY\n"), 0);
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(four, (Bytes{'f', 'o', 'o', 0}));
    // A line feed alone holds no characters.
    EXPECT_EQ(Base64::base64DecodeBytes({}, length, "\r\n\n"), 0);
    EXPECT_EQ(length, 0u);
}

}  // namespace
