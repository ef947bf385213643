// The small readers and writers that requests pass through: MD5 digests of passwords, strict
// Base64 of avatars, and whole numbers of parameters.

#include <gtest/gtest.h>

#include "service/Base64.h"
#include "service/Md5.h"
#include "service/RequestParams.h"

namespace {

using service::Base64;
using service::Md5;
using service::RequestParams;

TEST(CodecTest, Md5IsWrittenAs32LowerCaseHexDigits) {
    EXPECT_EQ(Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::hex("123456"), "e10adc3949ba59abbe56e057f20f883e");
    EXPECT_EQ(Md5::hex("中文"), "a7bac2239fcdcb3a067903d8077c4a07");

    // A digest must be exactly 32 lower-case hex characters; upper case, 31 characters, a non-hex
    // letter and the empty string are all refused.
    EXPECT_TRUE(Md5::isHexDigest("e10adc3949ba59abbe56e057f20f883e"));
    EXPECT_FALSE(Md5::isHexDigest("E10ADC3949BA59ABBE56E057F20F883E"));
    EXPECT_FALSE(Md5::isHexDigest("e10adc3949ba59abbe56e057f20f883"));
    EXPECT_FALSE(Md5::isHexDigest("e10adc3949ba59abbe56e057f20f883g"));
    EXPECT_FALSE(Md5::isHexDigest(""));
}

TEST(CodecTest, Base64DecodesOnlyStrictText) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    // Empty text decodes to empty bytes, not to nullopt; padding must be complete and only at the
    // end, and blanks, characters outside the alphabet and a trailing newline are all refused.
    const Case cases[] = {
        {"", std::string()},
        {"YWJj", std::string("abc")},
        {"YQ==", std::string("a")},
        {"YWI=", std::string("ab")},
        {"/+8=", std::string("\xFF\xEF")},
        {"YQ=", std::nullopt},
        {"Y===", std::nullopt},
        {"YQ==YWJj", std::nullopt},
        {"YW J", std::nullopt},
        {"YWJ*", std::nullopt},
        {"=YWJ", std::nullopt},
        {"YWJj\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes);
    }
}

TEST(CodecTest, IntegersMustBeWholeDecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    };
    // Only plain decimal with an optional leading minus is read; blanks, a plus sign, a fraction
    // or a hex prefix make it nullopt, and so does a value beyond the range of long long rather
    // than wrapping.
    const Case cases[] = {
        {"12", 12},
        {"0", 0},
        {"-3", -3},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RequestParams::parseInteger(c.text), c.value);
    }
}

TEST(CodecTest, IntegerListsRefuseEmptyParts) {
    using List = std::vector<long long>;
    // The separator is a parameter; empty parts at either end and an empty string are refused, and
    // with the wrong separator "3;4" is read as one part that is not an integer.
    EXPECT_EQ(RequestParams::parseIntegerList("3,4", ','), List({3, 4}));
    EXPECT_EQ(RequestParams::parseIntegerList("2.10.1", '.'), List({2, 10, 1}));
    EXPECT_EQ(RequestParams::parseIntegerList("7", ','), List({7}));
    EXPECT_EQ(RequestParams::parseIntegerList("3,", ','), std::nullopt);
    EXPECT_EQ(RequestParams::parseIntegerList(",3", ','), std::nullopt);
    EXPECT_EQ(RequestParams::parseIntegerList("", ','), std::nullopt);
    EXPECT_EQ(RequestParams::parseIntegerList("3;4", ','), std::nullopt);
}

}  // namespace
