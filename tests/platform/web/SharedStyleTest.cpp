/*
 * Checks that a SharedStyle, built by chaining merged() calls from SharedStyle::empty() over rules
 * parsed by ParsedStyles, gives the same properties as combining the parsed litehtml styles
 * directly. Styles are compared through described(), which prints a fixed list of names, so only
 * those properties are checked. The cases also show that equal merge sequences return the same
 * shared object while another order returns a different one, that lookups go by a name's content
 * rather than its address, and that going past SharedStyle::kMaxKept merges makes empty() return a
 * new root while styles already held keep their values.
 */
#include "web/SharedStyle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using web::ParsedStyles;
using web::SharedStyle;

// padding-top and border-top-width are reached only through the padding and border shorthands
// below, so a shorthand left unexpanded shows up as a mismatch.
const std::vector<std::string> kNames{
    "color",      "display", "padding-top", "border-top-width", "border-left-color",
    "text-align", "width",   "margin-left"};

// Unset properties print as "(none)", so two styles give the same text exactly when they agree on
// every listed name.
std::string described(const litehtml::style& style) {
    std::string text;
    for (const auto& name : kNames) {
        const char* value = style.get_property(name.c_str());
        text += name + "=" + (value ? value : "(none)") + "; ";
    }
    return text;
}

TEST(SharedStyleTest, RulesMergedStepByStepGiveTheStyleOfMergingEachInTurn) {
    ParsedStyles rules;
    const char* const declarations[] = {
        "display: table-cell; padding: 1px; vertical-align: inherit",
        "border: 1px solid #e0e0e0; padding: 4px; text-align: center",
        "color: red !important; width: 10px", "color: blue; margin: 0 auto"};
    // Accumulated with litehtml's own combine, this is the reference the shared chain must match
    // after every step, not only at the end.
    litehtml::style expected;
    auto shared = SharedStyle::empty();
    for (const char* text : declarations) {
        const web::ParsedRule& rule = rules.parsed(text, "", nullptr);
        expected.combine(rule.style);
        // Reassigning keeps the chain going, so each merge builds on the previous result rather
        // than on the empty root.
        shared = shared->merged(rule);
        // The streamed text names the declaration at which the two first differ; the third rule's
        // red !important must survive the fourth rule's blue.
        EXPECT_EQ(described(shared->style()), described(expected)) << text;
    }
}

TEST(SharedStyleTest, TheSameRulesInTheSameOrderReachTheSameStyle) {
    ParsedStyles rules;
    const web::ParsedRule& cell = rules.parsed("color: red", "", nullptr);
    const web::ParsedRule& hot = rules.parsed("color: blue", "", nullptr);
    auto first = SharedStyle::empty()->merged(cell)->merged(hot);
    // The pointers are compared: the same rules in the same order from empty() give back the very
    // same object, not just an equal one.
    EXPECT_EQ(SharedStyle::empty()->merged(cell)->merged(hot), first);
    auto reversed = SharedStyle::empty()->merged(hot)->merged(cell);
    // The later rule wins color, so hot then cell ends red and must be a different object from
    // cell then hot.
    EXPECT_NE(reversed, first);
    EXPECT_STREQ(first->property("color"), "blue");
    EXPECT_STREQ(reversed->property("color"), "red");
}

// Names usually come as literals, whose address names them; a name asked from a buffer that
// held another name before is still answered for what it says now.
TEST(SharedStyleTest, AnswersANameByWhatItSaysNotWhereItLies) {
    ParsedStyles rules;
    auto style = SharedStyle::empty()->merged(rules.parsed("color: red; width: 10px", "", nullptr));
    // One buffer is reused, so its address stays the same while its text changes; a lookup keyed
    // on the address would answer "red" for "width".
    char buffer[16];
    std::strcpy(buffer, "color");
    EXPECT_STREQ(style->property(buffer), "red");
    std::strcpy(buffer, "width");
    EXPECT_STREQ(style->property(buffer), "10px");
    std::strcpy(buffer, "height");
    // A name no rule sets gives nullptr, not an empty string.
    EXPECT_EQ(style->property(buffer), nullptr);
    // A literal "color" at a different address still finds the same value.
    EXPECT_STREQ(style->property("color"), "red");
}

TEST(SharedStyleTest, StartsAfreshPastItsBoundAndStylesHeldStayWhole) {
    ParsedStyles rules;
    // Taken before the loop so it lives across the point where the shared store starts afresh.
    auto held = SharedStyle::empty()->merged(rules.parsed("color: red", "", nullptr));
    auto root = SharedStyle::empty();
    // kMaxKept + 1 merges with distinct widths push the store past its bound; the results are
    // thrown away.
    for (std::size_t i = 0; i < SharedStyle::kMaxKept + 1; ++i) {
        root->merged(rules.parsed("width: " + std::to_string(i) + "px", "", nullptr));
    }
    // Past the bound, empty() no longer returns the root taken before the loop.
    EXPECT_NE(SharedStyle::empty(), root);
    // A style held from before keeps its properties after the store starts afresh.
    EXPECT_STREQ(held->property("color"), "red");
}

}  // namespace
