#include "flows/Flow.h"

namespace flows {

std::string FlowStep::describe() const {
    switch (kind) {
        case Kind::LaunchApp:
            return clearState ? "launchApp: {clearState: true}" : "launchApp";
        case Kind::TapOn:
            return "tapOn: " + selector.describe();
        case Kind::InputText:
            return "inputText: \"" + text + "\"";
        case Kind::EraseText:
            return "eraseText: " + std::to_string(count);
        case Kind::AssertVisible:
            return "assertVisible: " + selector.describe();
        case Kind::AssertNotVisible:
            return "assertNotVisible: " + selector.describe();
        case Kind::Back:
            return "back";
        case Kind::TakeScreenshot:
            return "takeScreenshot: " + text;
        case Kind::WaitForAnimationToEnd:
            return "waitForAnimationToEnd";
    }
    return "?";
}

}  // namespace flows
