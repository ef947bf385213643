/*
 * Checks net::Envelope, which reads Code and Message either at the top of an answer or inside a
 * named wrapper object, and reads single values leniently. Codes given as strings are read as
 * numbers, and a non-string message becomes its text. Null, arrays, non-object answers and absent
 * answers give 0 or empty text. Numbers too large for an int clamp to its limits, and messageOr
 * falls back to a default text when no usable message is found.
 */
#include "net/Envelope.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using net::Envelope;
using net::Json;

TEST(EnvelopeTest, CodesAndMessagesReadAtTheTopOrInsideTheirWrapper) {
    struct Case {
        const char* answer;
        const char* wrapper;
        int code;
        const char* message;
    };
    // When a wrapper is named, its Code and Message are read instead of the top-level ones, so the
    // third case gives 2, not 1. A null wrapper, a null or array Code, and a top-level array all
    // give 0 and "".
    const Case cases[] = {
        {R"({"Code": 1, "Message": "成功"})", "", 1, "成功"},
        {R"({"Code": "1", "Message": 5})", "", 1, "5"},
        {R"({"operateResult": {"Code": 2, "Message": "x"}, "Code": 1})", "operateResult", 2, "x"},
        {R"({"PERSONALUSER": {"Code": 0, "Message": "密码错误"}})", "PERSONALUSER", 0, "密码错误"},
        {R"({"operateResult": null})", "operateResult", 0, ""},
        {R"({"Code": null, "Message": null})", "", 0, ""},
        {R"({"Code": [1]})", "", 0, ""},
        {R"([1, 2])", "", 0, ""},
    };
    for (const auto& c : cases) {
        std::optional<Json> answer = Json::parse(c.answer);
        EXPECT_EQ(Envelope::code(answer, c.wrapper), c.code) << c.answer;
        EXPECT_EQ(Envelope::message(answer, c.wrapper), c.message) << c.answer;
    }
    EXPECT_EQ(Envelope::code(std::nullopt), 0);
}

TEST(EnvelopeTest, ValuesReadAsTheScreensReadThem) {
    std::optional<Json> answer = Json::parse(R"({"n": 12.5, "t": "7abc", "z": null, "b": true})");
    // 12.5 truncates to 12, the leading digits of "7abc" give 7, and null reads as 0.
    EXPECT_EQ(Envelope::intValue(Envelope::find(answer, "n")), 12);
    EXPECT_EQ(Envelope::intValue(Envelope::find(answer, "t")), 7);
    EXPECT_EQ(Envelope::intValue(Envelope::find(answer, "z")), 0);
    // find returns nullptr for a null value, just as it does for a missing key.
    EXPECT_EQ(Envelope::find(answer, "z"), nullptr);
    EXPECT_DOUBLE_EQ(Envelope::doubleValue(Envelope::find(answer, "n")), 12.5);
    // Numbers are written without trailing zeros and true becomes "1". A missing key gives an
    // empty optional rather than "".
    EXPECT_EQ(Envelope::text(Envelope::find(answer, "n")), "12.5");
    EXPECT_EQ(Envelope::text(Envelope::find(answer, "b")), "1");
    EXPECT_FALSE(Envelope::text(Envelope::find(answer, "missing")));
}

TEST(EnvelopeTest, NumbersBeyondAnIntAreHeldAtItsEnds) {
    std::optional<Json> answer =
        Json::parse(R"({"big": 1e300, "small": -99999999999, "u": 18446744073709551615})");
    // 1e300 and 18446744073709551615 both exceed INT_MAX and clamp there, while -99999999999
    // clamps to INT_MIN.
    EXPECT_EQ(Envelope::intValue(Envelope::find(answer, "big")), std::numeric_limits<int>::max());
    EXPECT_EQ(Envelope::intValue(Envelope::find(answer, "small")), std::numeric_limits<int>::min());
    EXPECT_EQ(Envelope::intValue(Envelope::find(answer, "u")), std::numeric_limits<int>::max());
}

TEST(EnvelopeTest, ARefusalSaysItsMessageOrTheDefaultText) {
    struct Case {
        const char* answer;
        const char* wrapper;
        const char* shown;
    };
    // The default text appears for an empty, null or missing Message. It also appears when the
    // named wrapper is missing, even if the top level has a Message, and when the answer is not an
    // object.
    const Case cases[] = {
        {R"({"Code": 0, "Message": "密码错误"})", "", "密码错误"},
        {R"({"Code": 0, "Message": ""})", "", "请求服务器失败"},
        {R"({"Code": 0, "Message": null})", "", "请求服务器失败"},
        {R"({"Code": 0})", "", "请求服务器失败"},
        {R"({"operateResult": {"Message": "账号已停用"}})", "operateResult", "账号已停用"},
        {R"({"Message": "顶层"})", "PERSONALUSER", "请求服务器失败"},
        {R"([1, 2])", "", "请求服务器失败"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(Envelope::messageOr(Json::parse(c.answer), c.wrapper), c.shown);
    }
    EXPECT_EQ(Envelope::messageOr(std::nullopt), "请求服务器失败");
    // The third argument replaces the default text.
    EXPECT_EQ(Envelope::messageOr(std::nullopt, {}, "上传失败"), "上传失败");
}

}  // namespace
