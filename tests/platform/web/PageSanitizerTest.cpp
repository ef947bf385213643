/*
 * Checks PageSanitizer::sanitize, which rewrites a page's HTML before display. It keeps an
 * ordinary page byte for byte and wraps phone numbers in plain text in tel links. It drops
 * scripts, comments and ignored metadata, caps nesting and table depth, and turns table displays
 * in CSS into block ones. It cuts oversized pages at a character boundary and gets through broken
 * markup without throwing.
 */
#include "web/PageSanitizer.h"

#include <gtest/gtest.h>

namespace {

using web::DataDetectorTypes;
using web::PageSanitizer;

// Unless a test says otherwise, only phone numbers are looked for.
std::string sanitized(const std::string& html,
                      DataDetectorTypes types = DataDetectorTypes::PhoneNumber) {
    return PageSanitizer::sanitize(html, types);
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search restarts one byte after each find, so overlapping matches count too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

std::string repeated(const std::string& part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(PageSanitizerTest, KeepsAnOrdinaryPageAsItIs) {
    const std::string page =
        "<html><head><title>计费规则</title><style>td{border:1px solid #e0e0e0}</style></head>"
        "<body><h1>计费规则</h1><table><tr><td>经济型</td><td>12.00</td></tr></table>"
        "<img src=\"a.png\"><br/></body></html>";
    EXPECT_EQ(sanitized(page), page);
}

TEST(PageSanitizerTest, LinksNumbersOnlyInPlainText) {
    EXPECT_EQ(sanitized("<p>客服电话：400-820-0000</p>"),
              "<p>客服电话：<a href=\"tel:4008200000\">400-820-0000</a></p>");
    // A number already in a link, a title, a style sheet or a textarea is left as it is.
    for (const char* kept :
         {"<a href=\"tel:1\">400-820-0000</a>", "<title>400-820-0000</title>",
          "<style>/* 400-820-0000 */</style>", "<textarea>400-820-0000</textarea>"}) {
        EXPECT_EQ(sanitized(kept), kept);
    }
}

TEST(PageSanitizerTest, DropsScriptsAndComments) {
    // The "<p>" inside the script's string opens no element, and the number in the comment is
    // dropped with the comment.
    EXPECT_EQ(sanitized("<p>a<!-- 400-820-0000 --><script>var x = '<p>';</script>b</p>"),
              "<p>ab</p>");
}

TEST(PageSanitizerTest, DropsMetadataTheViewIgnores) {
    // Meta and stylesheet links go; base and title stay.
    EXPECT_EQ(
        sanitized("<html><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
                  "content=\"width=device-width\"><link rel=\"stylesheet\" href=\"a.css\">"
                  "<base href=\"/x/\"><title>标题</title></head><body><p>正文</p></body></html>"),
        "<html><head><base href=\"/x/\"><title>标题</title></head><body><p>正文</p></body>"
        "</html>");
}

TEST(PageSanitizerTest, BoundsTheNesting) {
    // 5000 nested divs are cut to kMaxDepth, yet the deepest text and the paragraph after the
    // closing tags survive.
    std::string deep = repeated("<div>", 5000) + "深处" + repeated("</div>", 5000) + "<p>后面</p>";
    std::string result = sanitized(deep);
    EXPECT_EQ(count(result, "<div>"), PageSanitizer::kMaxDepth);
    EXPECT_NE(result.find("深处"), std::string::npos);
    EXPECT_NE(result.find("<p>后面</p>"), std::string::npos);
    // Stray end tags close nothing, so they cannot make room for deeper nesting.
    std::string stray = repeated("</span>", 500) + repeated("<b>", 500);
    // 500 stray end tags come before 500 opening b tags, and the b tags are still cut to
    // kMaxDepth.
    EXPECT_EQ(count(sanitized(stray), "<b>"), PageSanitizer::kMaxDepth);
}

TEST(PageSanitizerTest, TablesNestOnlyTwoDeepAndStyleMakesNoTables) {
    std::string nested = repeated("<table><tr><td>", 6) + "格" + repeated("</td></tr></table>", 6);
    // Six nested tables shrink to kMaxTableDepth, but the innermost cell's text stays.
    EXPECT_EQ(count(sanitized(nested), "<table>"), PageSanitizer::kMaxTableDepth);
    EXPECT_NE(sanitized(nested).find("格"), std::string::npos);
    // The property name matches in any case and with spaces around the colon, and "table" in the
    // value becomes "block".
    EXPECT_EQ(sanitized("<div style=\"DISPLAY : table-cell\">x</div>"),
              "<div style=\"DISPLAY : block-cell\">x</div>");
    EXPECT_EQ(sanitized("<style>div{display:inline-table}</style>"),
              "<style>div{display:inline-block}</style>");
}

TEST(PageSanitizerTest, StopsAfterTheSizeLimitAtACharacterBoundary) {
    // 500,000 repeats of four 3-byte characters make 6,000,000 bytes.
    std::string huge = "<p>" + repeated("计费规则", 500'000) + "</p>";  // 6 MB
    std::string result = sanitized(huge);
    ASSERT_GT(result.size(), PageSanitizer::kMaxBytes - 8);
    EXPECT_LE(result.size(), PageSanitizer::kMaxBytes + 8);
    // The text is cut after a whole character and its paragraph still ends.
    ASSERT_EQ(result.substr(result.size() - 4), "</p>");
    // The result is "<p>" (3 bytes), whole 3-byte characters, then "</p>" (4 bytes). Its size less
    // 7 divides by 3 only if no character was cut in half.
    EXPECT_EQ((result.size() - 7) % 3, 0u);
}

TEST(PageSanitizerTest, BrokenMarkupComesThroughWithoutHarm) {
    for (const std::string& broken :
         {std::string("<"), std::string("<p"), std::string("<a href=\"x>y</a>"), std::string("</"),
          std::string("<!--"), std::string("<style>p{"), std::string("\xff\xfe<p>\xc3</p>"),
          std::string("<<<>>></></p></p>")}) {
        // Only that sanitizing returns; what it makes of the fragment is not checked.
        EXPECT_NO_THROW(sanitized(broken)) << broken;
    }
}

}  // namespace
