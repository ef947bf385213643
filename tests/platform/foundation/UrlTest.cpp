/*
 * Checks that Url::parse splits text into scheme, host and path, that it reads query items with
 * unescaping, and that it refuses text that does not begin with a scheme.
 */
#include "foundation/Url.h"

#include <gtest/gtest.h>

namespace {

using foundation::Url;

// After "//" the authority gives the host, without user info or port, and the path stops before
// the query and fragment. With no "//", or an empty authority, the host is empty and all the rest
// is the path.
TEST(UrlTest, SplitsSchemeHostPathAndQuery) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        const char* path;
    };
    const Case cases[] = {
        {"ondrel://safepay/?resultStatus=9000", "ondrel", "safepay", "/"},
        {"wxabc://pay?ret=0", "wxabc", "pay", ""},
        {"http://user@127.0.0.1:8094/Order/GetAMOUNT#top", "http", "127.0.0.1", "/Order/GetAMOUNT"},
        {"app:///only/path", "app", "", "/only/path"},
        {"telprompt:4008001234", "telprompt", "", "4008001234"},
    };
    for (const auto& c : cases) {
        auto url = Url::parse(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->path(), c.path) << c.text;
    }
}

// A repeated name answers with its first value, so "a" gives the unescaped one and not 2. A name
// with no "=" gives an empty string, a failed unescape keeps the raw text, and an absent name
// gives nullopt. All five items stay in the list, duplicates included.
TEST(UrlTest, QueryValuesAreUnescapedAndMalformedEscapesKeptAsWritten) {
    auto url = Url::parse("x://h/?a=%E4%B8%AD&b=&c&d=%zz&a=2");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->queryValue("a"), "中");
    EXPECT_EQ(url->queryValue("b"), "");
    EXPECT_EQ(url->queryValue("c"), "");
    EXPECT_EQ(url->queryValue("d"), "%zz");
    EXPECT_FALSE(url->queryValue("e"));
    EXPECT_EQ(url->queryItems().size(), 5u);
}

TEST(UrlTest, TextsWithoutASchemeAreNotUrls) {
    // Refused cases: empty text, no colon at all, an empty scheme, one starting with a digit, and
    // one holding a space.
    for (const char* text : {"", "safepay", "://host", "1abc://host", "a b://host"}) {
        EXPECT_FALSE(Url::parse(text)) << text;
    }
}

}  // namespace
