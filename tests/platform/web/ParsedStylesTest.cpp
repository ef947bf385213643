#include "web/ParsedStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaintedPage.h"

namespace {

using web::ParsedStyles;

// The properties the cases below touch, longhands of the shorthands included.
const std::vector<std::string> kProperties{
    "color",          "display",          "margin-top",       "margin-left",
    "padding-top",    "border-top-width", "border-top-style", "border-left-color",
    "font-size",      "font-weight",      "background-color", "text-align",
    "vertical-align", "white-space",      "text-decoration",  "width",
};

std::string described(const litehtml::style& style) {
    std::string text;
    for (const auto& name : kProperties) {
        const char* value = style.get_property(name.c_str());
        text += name + "=" + (value ? value : "(none)") + "; ";
    }
    return text;
}

struct MergeCase {
    const char* name;
    // What the element's style holds before the rule comes.
    const char* existing;
    const char* rule;

    friend void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }
};

class ParsedStyleMergeTest : public ::testing::TestWithParam<MergeCase> {};

// A rule parsed once and merged into an element's style leaves the element as parsing the rule
// on it would.
TEST_P(ParsedStyleMergeTest, MergingTheParsedRuleEqualsParsingItOnTheElement) {
    const MergeCase& c = GetParam();
    litehtml::style parsedThere;
    parsedThere.add(c.existing, "", nullptr);
    litehtml::style merged = parsedThere;
    parsedThere.add(c.rule, "", nullptr);
    merged.combine(ParsedStyles::shared().parsed(c.rule, "", nullptr).style);
    EXPECT_EQ(described(merged), described(parsedThere));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ParsedStyleMergeTest,
    ::testing::Values(
        MergeCase{"OntoNothing", "", "color: #333; text-align: center"},
        MergeCase{"OverPlainValues", "color: red; margin-top: 4px", "color: blue; margin: 0"},
        MergeCase{"UnderImportantValues", "color: red !important; width: 10px !important",
                  "color: blue; width: 50%"},
        MergeCase{"ImportantOverImportant", "color: red !important",
                  "color: green !important; font-weight: bold"},
        MergeCase{"LaterDeclarationWinsWithinTheRule", "color: red", "color: blue; color: green"},
        MergeCase{"ImportantDeclarationWinsWithinTheRule", "",
                  "color: red !important; color: blue"},
        MergeCase{"ImportantWithinTheRuleOverAnImportantValue", "color: black !important",
                  "color: red !important; color: blue"},
        MergeCase{"Shorthands", "border-top-width: 3px; padding-top: 9px",
                  "border: 1px solid #e0e0e0; padding: 4px; font: bold 12px sans-serif; "
                  "background: #fafafa"},
        MergeCase{"InvalidValuesAreDropped", "display: block; white-space: pre",
                  "display: sideways; white-space: nowrap; vertical-align: inherit"}));

TEST(ParsedStylesTest, ParsesARuleOnceAndKeepsRulesApartByTheirBaseAddress) {
    ParsedStyles styles;
    const web::ParsedRule& first = styles.parsed("color: red", "http://a/", nullptr);
    EXPECT_EQ(&styles.parsed("color: red", "http://a/", nullptr), &first);
    const web::ParsedRule& other = styles.parsed("color: red", "http://b/", nullptr);
    EXPECT_NE(&other, &first);
    EXPECT_NE(other.id, first.id);
    EXPECT_EQ(styles.size(), 2u);
}

TEST(ParsedStylesTest, KeepsABoundedNumberOfRules) {
    ParsedStyles styles;
    for (std::size_t i = 0; i < ParsedStyles::kMaxKept * 2 + 5; ++i) {
        const litehtml::style& style =
            styles.parsed("width: " + std::to_string(i) + "px", "", nullptr).style;
        EXPECT_EQ(std::string(style.get_property("width")), std::to_string(i) + "px");
        ASSERT_LE(styles.size(), ParsedStyles::kMaxKept);
    }
}

TEST(ParsedStylesTest, RulesNamingCustomPropertiesAreNotKept) {
    EXPECT_TRUE(ParsedStyles::isCacheable("color: red; width: 10px"));
    EXPECT_FALSE(ParsedStyles::isCacheable("color: var(--accent)"));
}

// One rule text lands on elements whose custom properties differ: each gets its own colour.
TEST(StyledPageTest, ARuleWithCustomPropertiesFollowsEachElement) {
    webtest::PaintedPage page(
        "<style>.warm{--ink:#ff0000}.cold{--ink:#0000ff}p{color:var(--ink)}</style>"
        "<div class=\"warm\"><p>WARMTEXT</p></div><div class=\"cold\"><p>COLDTEXT</p></div>");
    EXPECT_TRUE(page.hasInkOf("WARMTEXT", 'r'));
    EXPECT_TRUE(page.hasInkOf("COLDTEXT", 'b'));
    EXPECT_FALSE(page.hasInkOf("COLDTEXT", 'r'));
}

// The same rules on every cell of a table and on a second page: each cell and page keeps the
// colours its rules and its own attributes give it.
TEST(StyledPageTest, SharedRulesKeepEachElementsOwnStyle) {
    const std::string html =
        "<style>td{color:#0000ff}td.hot{color:#ff0000 !important}td{color:#00c000}</style>"
        "<table><tr><td>GREENCELL</td><td class=\"hot\" style=\"color:#0000ff\">HOTCELL</td>"
        "<td style=\"color:#0000ff\">BLUECELL</td></tr></table>";
    for (int load = 0; load < 2; ++load) {
        webtest::PaintedPage page(html);
        EXPECT_TRUE(page.hasInkOf("GREENCELL", 'g'));
        EXPECT_TRUE(page.hasInkOf("HOTCELL", 'r'));
        EXPECT_TRUE(page.hasInkOf("BLUECELL", 'b'));
    }
}

// Rules for every tag, for classes and attributes alone, for a tag inside another and for
// another tag each reach the elements they name and no other.
TEST(StyledPageTest, EachKindOfSelectorReachesTheElementsItNames) {
    webtest::PaintedPage page(
        "<style>*{color:#00c000}.hot{color:#ff0000}[title]{color:#0000ff}div b{color:#ff0000}"
        "p{color:#0000ff}</style><div><span>ANYTAG</span></div><div><span "
        "class=\"hot\">CLASSED</span></div><div><span title=\"t\">TITLED</span></div>"
        "<div><b>NESTED</b></div><p>PARAGRAPH</p>");
    struct Expected {
        const char* text;
        char channel;
    };
    for (const Expected& e :
         {Expected{"ANYTAG", 'g'}, Expected{"CLASSED", 'r'}, Expected{"TITLED", 'b'},
          Expected{"NESTED", 'r'}, Expected{"PARAGRAPH", 'b'}}) {
        EXPECT_TRUE(page.hasInkOf(e.text, e.channel)) << e.text;
    }
}

}  // namespace
