#pragma once

#include <optional>
#include <string>
#include <vector>

#include "testing/Selector.h"

namespace flows {

// One command of a flow file.
struct FlowStep {
    enum class Kind {
        LaunchApp,
        TapOn,
        InputText,
        EraseText,
        AssertVisible,
        AssertNotVisible,
        Back,
        TakeScreenshot,
        WaitForAnimationToEnd,
    };

    Kind kind = Kind::LaunchApp;
    uitest::Selector selector;  // tapOn, assertVisible, assertNotVisible
    std::string text;           // inputText; the file name of takeScreenshot
    int count = 50;             // eraseText
    bool clearState = false;    // launchApp
    int line = 0;               // 1-based line in the flow file, for messages

    // The command as written in a flow, for messages: `tapOn: text="登录"`.
    std::string describe() const;
};

// A parsed flow file: a header naming the application, then the commands in order.
struct Flow {
    std::string appId;
    std::vector<FlowStep> steps;
};

}  // namespace flows
