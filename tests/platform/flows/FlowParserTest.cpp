/*
 * Tests FlowParser by feeding it YAML texts made of a header with an appId, a "---" line and a
 * list of steps, then checking either the Flow it builds or the message of its Failure. The two
 * helpers unwrap the variant that parse returns. Tests cover the short and long form of each
 * command, the defaults the parser fills in, the one-line text that describe() renders back for a
 * step, and files that cannot be read.
 */
#include "flows/FlowParser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using flows::Flow;
using flows::FlowParser;
using Kind = flows::FlowStep::Kind;

// Unwraps a successful parse. On a failure it records a non-fatal test failure carrying the
// parser's message and returns an empty Flow, so a following ASSERT_EQ on steps.size() stops the
// test before any step is indexed.
Flow parsed(const std::string& yaml) {
    auto result = FlowParser::parse(yaml);
    if (auto* failure = std::get_if<FlowParser::Failure>(&result)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<Flow>(result);
}

// Returns the parser's message, or the marker "(parsed)" when parsing succeeded, so searching it
// for an expected message fails and the case is printed.
std::string failure(const std::string& yaml) {
    auto result = FlowParser::parse(yaml);
    auto* failed = std::get_if<FlowParser::Failure>(&result);
    return failed ? failed->message : "(parsed)";
}

TEST(FlowParserTest, ReadsEveryCommandWithItsShortAndLongForms) {
    auto flow = parsed(R"(appId: com.ondrel.customer
---
- launchApp:
    clearState: true
- tapOn: "企业用户登录"
- tapOn:
    id: "login.*"
    index: 1
- inputText: "13800000000"
- eraseText
- eraseText: 3
- assertVisible: "登录"
- assertNotVisible:
    text: "Loading"
- back
- takeScreenshot: first
- waitForAnimationToEnd
)");
    EXPECT_EQ(flow.appId, "com.ondrel.customer");
    // The eleven list items after "---" each become one step; the header yields none.
    ASSERT_EQ(flow.steps.size(), 11u);
    EXPECT_EQ(flow.steps[0].kind, Kind::LaunchApp);
    EXPECT_TRUE(flow.steps[0].clearState);
    EXPECT_EQ(flow.steps[1].selector.text, "企业用户登录");
    EXPECT_EQ(flow.steps[2].selector.id, "login.*");
    EXPECT_EQ(flow.steps[2].selector.index, 1);
    // A long-form tap given only an id carries no text.
    EXPECT_FALSE(flow.steps[2].selector.text);
    EXPECT_EQ(flow.steps[3].text, "13800000000");
    // A bare eraseText reads as a count of 50, while "eraseText: 3" gives 3.
    EXPECT_EQ(flow.steps[4].count, 50);
    EXPECT_EQ(flow.steps[5].count, 3);
    EXPECT_EQ(flow.steps[7].kind, Kind::AssertNotVisible);
    EXPECT_EQ(flow.steps[7].selector.text, "Loading");
    EXPECT_EQ(flow.steps[9].text, "first");
    EXPECT_EQ(flow.steps[10].line, 17);
}

TEST(FlowParserTest, RefusesMalformedFlowsWithTheLine) {
    struct Case {
        const char* yaml;
        const char* message;
    };
    const Case cases[] = {
        {"- launchApp\n", "a flow is a header"},
        {"appId: x\n---\n- pinch: in\n", "line 3: unknown command \"pinch\""},
        {"appId: x\n---\n- back\n- pressKey: Home\n", "line 4: unknown key \"Home\""},
        {"appId: x\n---\n- pressKey\n", "line 3: pressKey needs an argument"},
        {"appId: x\n---\n- swipe: up\n", "line 3: swipe takes a map"},
        {"appId: x\n---\n- swipe: {start: \"10%, 50%\"}\n", "line 3: swipe takes start and end"},
        {"appId: x\n---\n- swipe: {start: \"10%, 5\", end: \"1%, 1%\"}\n",
         "line 3: a point is written"},
        {"appId: x\n---\n- swipe: {start: \"-1, 5\", end: \"1, 1\"}\n",
         "line 3: a point is written"},
        {"appId: x\n---\n- tapOn: {point: \"150%, 5%\"}\n", "line 3: a point's shares"},
        {"appId: x\n---\n- swipe: {direction: SIDEWAYS}\n", "line 3: a direction is UP"},
        {"appId: x\n---\n- swipe: {direction: UP, speed: 9}\n",
         "line 3: unknown key \"speed\" of swipe"},
        {"appId: x\n---\n- scrollUntilVisible: {direction: UP}\n",
         "line 3: scrollUntilVisible needs an element"},
        {"appId: x\n---\n- setLocation: {latitude: 31.2}\n", "needs a latitude and a longitude"},
        {"appId: x\n---\n- setLocation: {latitude: north, longitude: 1}\n",
         "line 3: latitude must be a number"},
        {"appId: x\n---\n- setLocation: {latitude: 91, longitude: 1}\n",
         "line 3: a latitude lies within"},
        {"appId: x\n---\n- hideKeyboard: now\n", "line 3: this command takes no argument"},
        {"appId: x\n---\n- pasteText: now\n", "line 3: this command takes no argument"},
        {"appId: x\n---\n- setClipboard\n", "line 3: setClipboard needs an argument"},
        {"appId: x\n---\n- tapOn\n", "line 3: tapOn needs an argument"},
        {"appId: x\n---\n- doubleTapOn\n", "line 3: doubleTapOn needs an argument"},
        {"appId: x\n---\n- mouseWheel: {direction: UP}\n", "line 3: mouseWheel needs an element"},
        {"appId: x\n---\n- mouseWheel: {element: a, notches: 0}\n",
         "line 3: notches is a whole number from 1 to 100"},
        {"appId: x\n---\n- mouseWheel: {element: a, notches: 2.5}\n",
         "line 3: notches is a whole number"},
        {"appId: x\n---\n- doubleTapOn: {point: \"5%, 5%\", index: 1}\n",
         "line 3: doubleTapOn a point takes nothing else"},
        {"appId: x\n---\n- tapOn: {index: 2}\n", "line 3: a selector needs text or id"},
        {"appId: x\n---\n- tapOn: {label: a}\n", "line 3: unknown selector key \"label\""},
        {"appId: x\n---\n- eraseText: many\n", "line 3: eraseText takes a number"},
        {"appId: x\n---\n- takeScreenshot: ../x\n",
         "line 3: a screenshot name is a plain file name"},
        {"name: x\n---\n- back\n", "line 1: the header needs an appId"},
        {"appId: x\n---\n- [unclosed\n", "end of sequence"},
    };
    for (const auto& c : cases) {
        // failure() is called a second time only to show what came back when the expected text is
        // missing.
        EXPECT_NE(failure(c.yaml).find(c.message), std::string::npos)
            << c.yaml << " -> " << failure(c.yaml);
    }
}

// A flow file that cannot be read is named, rather than read as an empty flow.
TEST(FlowParserTest, AFileThatCannotBeReadIsNamed) {
    // The temporary folder exists but is a directory, so it cannot be read as a flow, just as a
    // missing file cannot.
    const std::string folder = std::filesystem::temp_directory_path().string();
    for (const std::string& path : {folder + "/no-such-flow.yaml", folder}) {
        auto result = FlowParser::parseFile(path);
        auto* failed = std::get_if<FlowParser::Failure>(&result);
        ASSERT_TRUE(failed) << path;
        EXPECT_EQ(failed->message, "cannot read " + path);
    }
}

TEST(FlowParserTest, ReadsGesturesKeysAndTheDevicePosition) {
    auto flow = parsed(R"(appId: x
---
- pressKey: Enter
- pressKey: Backspace
- hideKeyboard
- tapOn:
    point: "50%, 90%"
- swipe:
    start: "90%, 50%"
    end: "10.5%, 50%"
- swipe: {start: "300, 40", end: "20, 40"}
- swipe:
    from: {id: "row-3"}
    direction: LEFT
- swipe: {direction: DOWN}
- scrollUntilVisible:
    element:
      text: "第30行"
    direction: UP
    timeout: 2500
- scrollUntilVisible: {element: {id: "more"}}
- setLocation:
    latitude: 31.230416
    longitude: 121.473701
- waitForAnimationToEnd: {timeout: 3000}
)");
    ASSERT_EQ(flow.steps.size(), 12u);
    const auto& s = flow.steps;
    EXPECT_EQ(s[0].kind, Kind::PressKey);
    EXPECT_EQ(s[0].key, uitest::Key::Enter);
    EXPECT_EQ(s[1].key, uitest::Key::Backspace);
    EXPECT_EQ(s[2].kind, Kind::HideKeyboard);
    EXPECT_EQ(s[3].kind, Kind::TapOnPoint);
    // describe() writes a step back as it would appear in a flow file, on one line and in brace
    // form.
    EXPECT_EQ(s[3].describe(), "tapOn: {point: \"50%, 90%\"}");
    EXPECT_EQ(s[4].describe(), "swipe: {start: \"90%, 50%\", end: \"10.5%, 50%\"}");
    // "300, 40" has no percent signs, so it is read as a point in screen units rather than shares
    // of the screen, and end.x is 20.
    EXPECT_FALSE(s[5].start.percent);
    EXPECT_EQ(s[5].end.x, 20);
    // A selector is described as id="…" or text="…", not as the map it was written as.
    EXPECT_EQ(s[6].describe(), "swipe: {from: id=\"row-3\", direction: LEFT}");
    // A swipe given only a direction names no element to start from.
    EXPECT_FALSE(s[7].hasSelector);
    EXPECT_EQ(s[7].direction, uitest::Direction::Down);
    EXPECT_EQ(s[8].selector.text, "第30行");
    EXPECT_EQ(s[8].direction, uitest::Direction::Up);
    // Timeouts are written in milliseconds and stored in seconds: 2500 becomes 2.5, and 3000 below
    // becomes 3.0.
    EXPECT_EQ(s[8].timeout, 2.5);
    EXPECT_EQ(s[9].direction, uitest::Direction::Down);  // scrolling goes down unless told
    EXPECT_EQ(s[9].selector.id, "more");
    EXPECT_EQ(s[10].location, (mapkit::Coordinate{31.230416, 121.473701}));
    EXPECT_EQ(s[10].describe(), "setLocation: {latitude: 31.230416, longitude: 121.473701}");
    EXPECT_EQ(s[11].timeout, 3.0);
}

// A double tap is written as a tap is: on an element, or on a point of the screen.
TEST(FlowParserTest, ReadsDoubleTapsAsTapsAreRead) {
    auto flow = parsed(R"(appId: x
---
- doubleTapOn: "地图"
- doubleTapOn:
    id: "map"
    index: 1
- doubleTapOn:
    point: "25%, 30%"
)");
    ASSERT_EQ(flow.steps.size(), 3u);
    const auto& s = flow.steps;
    EXPECT_EQ(s[0].kind, Kind::DoubleTapOn);
    EXPECT_EQ(s[0].describe(), "doubleTapOn: text=\"地图\"");
    EXPECT_EQ(s[1].selector.id, "map");
    EXPECT_EQ(s[1].selector.index, 1);
    // A point turns the double tap into its own kind, apart from DoubleTapOn on an element.
    EXPECT_EQ(s[2].kind, Kind::DoubleTapOnPoint);
    EXPECT_EQ(s[2].describe(), "doubleTapOn: {point: \"25%, 30%\"}");
}

// A copied number often brings its line end along: a double-quoted text reads YAML's escapes, and
// the step is described on one line, as it would be written.
TEST(FlowParserTest, ReadsEscapesInQuotedTextsAndDescribesThemEscaped) {
    auto flow = parsed(R"(appId: x
---
- setClipboard: "13900000001\r\n"
- inputText: "a\tb \"c\" \\d"
)");
    ASSERT_EQ(flow.steps.size(), 2u);
    const auto& s = flow.steps;
    // The "\r\n" escapes become real control characters in the text, and describe() escapes them
    // again, as the raw string on the next line shows.
    EXPECT_EQ(s[0].text, "13900000001\r\n");
    EXPECT_EQ(s[0].describe(), R"(setClipboard: "13900000001\r\n")");
    EXPECT_EQ(s[1].text, "a\tb \"c\" \\d");
    EXPECT_EQ(s[1].describe(), R"(inputText: "a\tb \"c\" \\d")");
}

TEST(FlowParserTest, ReadsTheMouseWheelOverAnElement) {
    auto flow = parsed(R"(appId: x
---
- mouseWheel:
    element: "经济型"
    notches: 8
- mouseWheel: {element: {id: "pager"}, direction: LEFT}
)");
    ASSERT_EQ(flow.steps.size(), 2u);
    const auto& s = flow.steps;
    EXPECT_EQ(s[0].kind, Kind::MouseWheel);
    // The description spells out the direction DOWN although the flow leaves it out.
    EXPECT_EQ(s[0].describe(),
              "mouseWheel: {element: text=\"经济型\", direction: DOWN, notches: 8}");
    EXPECT_EQ(s[1].selector.id, "pager");
    EXPECT_EQ(s[1].direction, uitest::Direction::Left);
    // Notches default to 1 when not written.
    EXPECT_EQ(s[1].notches, 1);
}

}  // namespace
