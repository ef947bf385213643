#include "flows/FlowParser.h"

#include <gtest/gtest.h>

namespace {

using flows::Flow;
using flows::FlowParser;
using Kind = flows::FlowStep::Kind;

Flow parsed(const std::string& yaml) {
    auto result = FlowParser::parse(yaml);
    if (auto* failure = std::get_if<FlowParser::Failure>(&result)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<Flow>(result);
}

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
    ASSERT_EQ(flow.steps.size(), 11u);
    EXPECT_EQ(flow.steps[0].kind, Kind::LaunchApp);
    EXPECT_TRUE(flow.steps[0].clearState);
    EXPECT_EQ(flow.steps[1].selector.text, "企业用户登录");
    EXPECT_EQ(flow.steps[2].selector.id, "login.*");
    EXPECT_EQ(flow.steps[2].selector.index, 1);
    EXPECT_FALSE(flow.steps[2].selector.text);
    EXPECT_EQ(flow.steps[3].text, "13800000000");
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
        {"appId: x\n---\n- swipe: up\n", "line 3: unknown command \"swipe\""},
        {"appId: x\n---\n- tapOn\n", "line 3: tapOn needs an argument"},
        {"appId: x\n---\n- tapOn: {index: 2}\n", "line 3: a selector needs text or id"},
        {"appId: x\n---\n- tapOn: {label: a}\n", "line 3: unknown selector key \"label\""},
        {"appId: x\n---\n- eraseText: many\n", "line 3: eraseText takes a number"},
        {"appId: x\n---\n- takeScreenshot: ../x\n",
         "line 3: a screenshot name is a plain file name"},
        {"name: x\n---\n- back\n", "line 1: the header needs an appId"},
        {"appId: x\n---\n- [unclosed\n", "end of sequence"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(failure(c.yaml).find(c.message), std::string::npos)
            << c.yaml << " -> " << failure(c.yaml);
    }
}

}  // namespace
