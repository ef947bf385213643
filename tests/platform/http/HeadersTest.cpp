/*
 * Checks http::Headers, an ordered list of fields whose names compare without regard to case, and
 * the two readings Response builds on it. add appends even repeated names, and value returns the
 * first match. set overwrites the first field of a name in place and removes the rest. contentType
 * is checked per ContentTypeCase, and hasSuccessStatus at the edges of its range.
 */
#include "http/Headers.h"

#include <gtest/gtest.h>

#include "http/Response.h"

namespace {

using http::Headers;

TEST(HeadersTest, NamesCompareWithoutCase) {
    Headers headers;
    headers.add("Content-Type", "text/html");
    EXPECT_EQ(headers.value("content-type"), "text/html");
    EXPECT_EQ(headers.value("CONTENT-TYPE"), "text/html");
    EXPECT_FALSE(headers.value("Content-Length").has_value());
}

TEST(HeadersTest, SetReplacesEveryFieldOfTheNameInPlace) {
    Headers headers;
    headers.add("A", "1");
    headers.add("Set-Cookie", "x");
    headers.add("B", "2");
    headers.add("set-cookie", "y");
    headers.set("SET-COOKIE", "z");
    // The first Set-Cookie keeps its position and its original spelling, and only its value
    // changes. The later set-cookie is removed, so three fields remain.
    std::vector<Headers::Field> expected{{"A", "1"}, {"Set-Cookie", "z"}, {"B", "2"}};
    EXPECT_EQ(headers.fields(), expected);
}

TEST(HeadersTest, AddKeepsRepeatedFieldsAndValueReadsTheFirst) {
    Headers headers;
    headers.add("Vary", "Accept");
    headers.add("vary", "Origin");
    EXPECT_EQ(headers.fields().size(), 2u);
    // value reads the first field added, Accept, not the latest one.
    EXPECT_EQ(headers.value("VARY"), "Accept");
}

struct ContentTypeCase {
    std::optional<std::string> header;
    std::string contentType;

    // Prints the header in quotes, or "no header", so an empty header is told apart from an absent
    // one.
    friend void PrintTo(const ContentTypeCase& c, std::ostream* out) {
        *out << (c.header ? '"' + *c.header + '"' : "no header");
    }
};

class ResponseContentTypeTest : public ::testing::TestWithParam<ContentTypeCase> {};

TEST_P(ResponseContentTypeTest, ReadsTheMediaTypeAlone) {
    http::Response response;
    if (GetParam().header) {
        // The mixed-case name checks that contentType finds the field regardless of case.
        response.headers.add("content-TYPE", *GetParam().header);
    }
    EXPECT_EQ(response.contentType(), GetParam().contentType);
}

INSTANTIATE_TEST_SUITE_P(Headers, ResponseContentTypeTest,
                         ::testing::Values(ContentTypeCase{"application/json", "application/json"},
                                           ContentTypeCase{"Text/HTML; charset=utf-8", "text/html"},
                                           ContentTypeCase{"  text/json ;charset=gbk", "text/json"},
                                           ContentTypeCase{"", ""},
                                           ContentTypeCase{std::nullopt, ""}));

TEST(ResponseTest, SuccessStatusIsTheTwoHundredRange) {
    http::Response response;
    // Both edges on each side: 199 and 300 fail while 200 and 299 pass, so success is 200 through
    // 299 inclusive.
    for (auto [status, success] : {std::pair{199, false}, {200, true}, {299, true}, {300, false}}) {
        response.status = status;
        EXPECT_EQ(response.hasSuccessStatus(), success) << status;
    }
}

}  // namespace
