#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/Geo.h"
#include "testing/AppDriver.h"
#include "testing/Selector.h"

namespace flows {

// A point on the screen as a flow writes it: "50%, 90%" (a share of the screen) or "120, 300"
// (points).
struct ScreenPoint {
    double x = 0;
    double y = 0;
    bool percent = true;

    std::string describe() const;
};

// One command of a flow file.
struct FlowStep {
    enum class Kind {
        LaunchApp,
        TapOn,
        TapOnPoint,
        DoubleTapOn,
        DoubleTapOnPoint,
        InputText,
        EraseText,
        PressKey,
        HideKeyboard,
        Swipe,
        ScrollUntilVisible,
        MouseWheel,
        AssertVisible,
        AssertNotVisible,
        Back,
        TakeScreenshot,
        SetLocation,
        WaitForAnimationToEnd,
        SetClipboard,
        PasteText,
    };

    Kind kind = Kind::LaunchApp;
    uitest::Selector selector;  // tapOn, doubleTapOn, assertVisible, assertNotVisible,
                                // scrollUntilVisible, mouseWheel, swipe on an element (when
                                // `hasSelector`)
    bool hasSelector = false;
    std::string text;                            // inputText, setClipboard; the file name of
                                                 // takeScreenshot
    int count = 50;                              // eraseText
    bool clearState = false;                     // launchApp
    uitest::Key key = uitest::Key::Enter;        // pressKey
    ScreenPoint start;                           // tapOn or doubleTapOn a point, swipe
    ScreenPoint end;                             // swipe
    std::optional<uitest::Direction> direction;  // swipe, scrollUntilVisible, mouseWheel
    int notches = 1;                             // mouseWheel
    mapkit::Coordinate location;                 // setLocation
    std::optional<double> timeout;               // seconds, where given
    int line = 0;                                // 1-based line in the flow file, for messages

    // The command as written in a flow, for messages: `tapOn: text="登录"`.
    std::string describe() const;
};

// A parsed flow file: a header naming the application, then the commands in order.
struct Flow {
    std::string appId;
    std::vector<FlowStep> steps;
};

}  // namespace flows
