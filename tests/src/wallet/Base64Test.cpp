#include "wallet/Base64.h"

#include <gtest/gtest.h>

namespace {

using wallet::Base64;
using wallet::Bytes;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64Test, BlockEncodingRoundTripsWithPadding) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    for (const auto& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(wallet::encodeBase64(bytesOf(c.bytes)), c.text);
        EXPECT_EQ(wallet::decodeBase64(c.text), bytesOf(c.bytes)) << c.text;
    }
    EXPECT_TRUE(wallet::decodeBase64("Zm9").empty());  // not a whole block
    EXPECT_TRUE(wallet::decodeBase64("Zm!v").empty());
}

TEST(Base64Test, StrictDecodingSkipsLineBreaksAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    for (const auto& c : {Case{"Zm9v", "foo"}, Case{"Zm9vYg==", "foob"}, Case{"Zm\n9v", "foo"},
                          Case{"Zm\r\n9vYmE=\n", "fooba"}, Case{"Zm9vY", "foo"}}) {
        EXPECT_EQ(Base64::decodeString(c.text), bytesOf(c.bytes)) << c.text;
    }
    for (const char* refused : {"", "Zm9v\r", "Zm 9v", "Zm9v-", "Zg===", "Zg=a", "Zm\xc3\xa9v"}) {
        EXPECT_TRUE(Base64::decodeString(refused).empty()) << refused;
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
}

}  // namespace
