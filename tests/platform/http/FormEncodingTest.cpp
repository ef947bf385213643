/*
 * Checks form encoding of parameter lists and the Request builders that use it. encode keeps the
 * caller's order and duplicate keys. It percent-escapes every byte outside the unreserved set in
 * keys as well as values, with a space as %20. decode reverses encode and also accepts looser
 * forms. appendingQuery and Request::get put the encoding into the URL, and Request::postForm puts
 * it into a form body with its content type.
 */
#include "http/FormEncoding.h"

#include <gtest/gtest.h>

#include "http/Request.h"

namespace {

using http::FormEncoding;
using http::Parameters;

struct EscapeCase {
    std::string value;
    std::string encoded;

    // Prints the raw value in quotes, so an empty value still shows in the test name output.
    friend void PrintTo(const EscapeCase& c, std::ostream* out) { *out << '"' << c.value << '"'; }
};

class FormEncodingEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(FormEncodingEscapeTest, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(FormEncoding::encode({{"k", GetParam().value}}), "k=" + GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Values, FormEncodingEscapeTest,
                         ::testing::Values(EscapeCase{"AZaz09-._~", "AZaz09-._~"},
                                           EscapeCase{"a b&c=d", "a%20b%26c%3Dd"},
                                           EscapeCase{"张三", "%E5%BC%A0%E4%B8%89"},
                                           EscapeCase{"1+1/2?#%", "1%2B1%2F2%3F%23%25"},
                                           EscapeCase{"", ""}));

TEST(FormEncodingTest, KeepsTheCallersOrderAndEscapesKeys) {
    // The repeated key zeta stays twice and in its place, so encoding never sorts or merges. The
    // space inside the key is escaped like one in a value.
    Parameters parameters{{"zeta", "1"}, {"alpha", "2"}, {"名 字", "x"}, {"zeta", "3"}};
    EXPECT_EQ(FormEncoding::encode(parameters), "zeta=1&alpha=2&%E5%90%8D%20%E5%AD%97=x&zeta=3");
}

TEST(FormEncodingTest, AppendsTheQueryWithTheRightSeparator) {
    // With no parameters the URL comes back unchanged, with no trailing ?.
    EXPECT_EQ(FormEncoding::appendingQuery("http://h/p", {}), "http://h/p");
    EXPECT_EQ(FormEncoding::appendingQuery("http://h/p", {{"a", "1"}, {"b", "2"}}),
              "http://h/p?a=1&b=2");
    // A URL that already has a query gets & instead of a second ?.
    EXPECT_EQ(FormEncoding::appendingQuery("http://h/p?x=0", {{"a", "1"}}), "http://h/p?x=0&a=1");
}

TEST(FormEncodingTest, DecodingReversesEncoding) {
    Parameters parameters{{"b", "a b&c=d"}, {"a", "张三"}, {"empty", ""}, {"b", "~"}};
    // The round trip compares the whole list, so order, the repeated key b and the empty value
    // must all survive.
    EXPECT_EQ(FormEncoding::decode(FormEncoding::encode(parameters)), parameters);
}

TEST(FormEncodingTest, DecodingToleratesWhatOtherClientsWrite) {
    Parameters expected{{"plus", "a b"}, {"bare", ""}, {"bad", "%zz"}, {"x", "1"}};
    // Traced: + decodes to a space, the bare key gets an empty value, the empty segments from &&
    // and the trailing & are skipped, and the malformed %zz stays as literal text.
    EXPECT_EQ(FormEncoding::decode("plus=a+b&bare&&bad=%zz&x=1&"), expected);
}

TEST(RequestTest, GetCarriesTheParametersInTheQuery) {
    auto request =
        http::Request::get("http://h:8094/Customer/UserInfo", {{"id", "7"}, {"q", "a b"}});
    EXPECT_EQ(request.method, http::Method::Get);
    // The space in the query is escaped as %20, the same as in a form body.
    EXPECT_EQ(request.url, "http://h:8094/Customer/UserInfo?id=7&q=a%20b");
    EXPECT_TRUE(request.body.empty());
}

TEST(RequestTest, PostFormCarriesTheParametersInAFormBody) {
    auto request = http::Request::postForm("http://h/Order/Add", {{"b", "2"}, {"a", "&"}});
    EXPECT_EQ(request.method, http::Method::Post);
    EXPECT_EQ(request.url, "http://h/Order/Add");
    EXPECT_EQ(request.body, "b=2&a=%26");
    // Header lookup ignores case, so the lowercase name finds the field whatever spelling postForm
    // gave it.
    EXPECT_EQ(request.headers.value("content-type"), "application/x-www-form-urlencoded");
}

}  // namespace
