/*
 * Checks CommonFunc's digest and cipher helpers against fixed expected outputs and through round
 * trips: MD5 over text and bytes, keyed SHA-1, and AES encryption and decryption of bytes and
 * UTF-8 text. fromHex and bytesOf turn inputs and expected values into Bytes, so results compare
 * directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/CommonFunc.h"

namespace {

using common::CommonFunc;
using foundation::Bytes;

// Reads two hex digits at a time; a trailing odd digit is dropped because the loop needs i + 1
// inside the text, so "0a1" yields a single byte.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The text's bytes as stored, with no terminator added.
Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(CommonFuncCryptoTest, Md5OfTextsAndBytes) {
    EXPECT_EQ(CommonFunc::md5WithString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CommonFunc::md5WithString("企业用户登录"), "9306ec6edd99466118a2cbe82c862649");
    EXPECT_EQ(CommonFunc::md5WithData(bytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CommonFunc::md5WithData({}), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(CommonFuncCryptoTest, HmacSha1KnownVectors) {
    EXPECT_EQ(CommonFunc::sha1_withKey("what do ya want for nothing?", "Jefe"),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(CommonFunc::sha1_withKey("", ""), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(CommonFuncCryptoTest, AesWithAZeroFilledKeyAndZeroVectorMatchesKnownCiphertexts) {
    // Made with the openssl command line: key "ondrel-key" filled with zero bytes, IV all zero.
    EXPECT_EQ(CommonFunc::AES256EncryptStringToData_Key("hello, 世界", "ondrel-key"),
              fromHex("a3d9549f8201ec70bc1b30bca4d1f317"));
    EXPECT_EQ(CommonFunc::AES256EncryptData_Key({}, "ondrel-key"),
              fromHex("c66dd064e79798f1279397a0090d10db"));
    EXPECT_EQ(CommonFunc::AES256DecryptDataToString_Key(fromHex("a3d9549f8201ec70bc1b30bca4d1f317"),
                                                        "ondrel-key"),
              "hello, 世界");
}

TEST(CommonFuncCryptoTest, AesRoundTripsAnyLengthAndCutsLongKeys) {
    const std::string key32 = "0123456789abcdef0123456789abcdef";
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 7);
        }
        auto sealed = CommonFunc::AES256EncryptData_Key(plain, key32);
        ASSERT_TRUE(sealed);
        // The ciphertext is always padded to the next whole 16-byte block, with a full extra block
        // when the length is already a multiple: 0 bytes give 16, while 16 and 17 bytes both give
        // 32.
        EXPECT_EQ(sealed->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(CommonFunc::AES256DecryptData_Key(*sealed, key32), plain) << length;
        // A key longer than 32 bytes encrypts the same as its first 32 bytes, which here are
        // exactly key32, so the extra characters are cut off.
        EXPECT_EQ(CommonFunc::AES256EncryptData_Key(plain, key32 + "-more-than-32"), sealed);
    }
}

TEST(CommonFuncCryptoTest, AesRefusesWhatDoesNotDecrypt) {
    auto sealed = CommonFunc::AES256EncryptStringToData_Key("secret", "right");
    ASSERT_TRUE(sealed);
    // A wrong key almost always breaks the padding; when it does not, the text is not UTF-8.
    EXPECT_EQ(CommonFunc::AES256DecryptDataToString_Key(*sealed, "wrong"), std::nullopt);
    // Fifteen bytes do not make a whole block, and empty input has no block at all, so both are
    // refused.
    EXPECT_EQ(CommonFunc::AES256DecryptData_Key(Bytes(15, 1), "right"), std::nullopt);
    EXPECT_EQ(CommonFunc::AES256DecryptData_Key({}, "right"), std::nullopt);

    // These two bytes are not valid UTF-8, so decrypting them to text fails even with the right
    // key.
    auto binary = CommonFunc::AES256EncryptData_Key({0xFF, 0xFE}, "right");
    ASSERT_TRUE(binary);
    EXPECT_EQ(CommonFunc::AES256DecryptDataToString_Key(*binary, "right"), std::nullopt);
}

}  // namespace
