/*
 * Turns flow steps into one-line descriptions in the flow's own syntax, such as "tapOn: …", for
 * reports. FlowStep::describe switches on the step's kind and uses the selector's and
 * ScreenPoint's own descriptions, together with helpers for swipes, direction names and quoted
 * text.
 */
#include "flows/Flow.h"

#include <sstream>

namespace flows {

namespace {

// The "?" after the switch covers a value outside the four named directions.
std::string nameOf(uitest::Direction direction) {
    switch (direction) {
        case uitest::Direction::Up:
            return "UP";
        case uitest::Direction::Down:
            return "DOWN";
        case uitest::Direction::Left:
            return "LEFT";
        case uitest::Direction::Right:
            return "RIGHT";
    }
    return "?";
}

// A swipe with no direction is written by its start and end points. One with a direction names the
// selector only when hasSelector is set; for example, Left with no selector gives "swipe:
// {direction: LEFT}".
std::string describeSwipe(const FlowStep& step) {
    if (!step.direction) {
        return "swipe: {start: \"" + step.start.describe() + "\", end: \"" + step.end.describe() +
               "\"}";
    }
    std::string from = step.hasSelector ? "from: " + step.selector.describe() + ", " : "";
    return "swipe: {" + from + "direction: " + nameOf(*step.direction) + "}";
}

// A text as a flow writes it, in double quotes: a line break or tab in it is written as its
// escape, so that the step's description stays on one line of the report.
std::string quoted(const std::string& text) {
    // Quotes and backslashes are escaped too; for example, the text a"b is written as "a\"b".
    std::string written = "\"";
    for (char c : text) {
        switch (c) {
            case '\n':
                written += "\\n";
                break;
            case '\r':
                written += "\\r";
                break;
            case '\t':
                written += "\\t";
                break;
            case '"':
            case '\\':
                written += '\\';
                written += c;
                break;
            default:
                written += c;
        }
    }
    return written + "\"";
}

}  // namespace

// With percent set, x 50 and y 90 give "50%, 90%"; without it they give "50, 90".
std::string ScreenPoint::describe() const {
    std::ostringstream text;
    const char* unit = percent ? "%" : "";
    text << x << unit << ", " << y << unit;
    return text.str();
}

std::string FlowStep::describe() const {
    switch (kind) {
        case Kind::LaunchApp:
            // clearState is written only when it is true.
            return clearState ? "launchApp: {clearState: true}" : "launchApp";
        case Kind::TapOn:
            return "tapOn: " + selector.describe();
        case Kind::TapOnPoint:
            return "tapOn: {point: \"" + start.describe() + "\"}";
        case Kind::DoubleTapOn:
            return "doubleTapOn: " + selector.describe();
        case Kind::DoubleTapOnPoint:
            return "doubleTapOn: {point: \"" + start.describe() + "\"}";
        case Kind::InputText:
            return "inputText: " + quoted(text);
        case Kind::EraseText:
            return "eraseText: " + std::to_string(count);
        case Kind::PressKey:
            // Any key other than Enter is described as Backspace.
            return std::string("pressKey: ") + (key == uitest::Key::Enter ? "Enter" : "Backspace");
        case Kind::HideKeyboard:
            return "hideKeyboard";
        case Kind::Swipe:
            return describeSwipe(*this);
        case Kind::ScrollUntilVisible:
            // An unset direction is described as DOWN.
            return "scrollUntilVisible: {element: " + selector.describe() +
                   ", direction: " + nameOf(direction.value_or(uitest::Direction::Down)) + "}";
        case Kind::MouseWheel:
            return "mouseWheel: {element: " + selector.describe() +
                   ", direction: " + nameOf(direction.value_or(uitest::Direction::Down)) +
                   ", notches: " + std::to_string(notches) + "}";
        case Kind::AssertVisible:
            return "assertVisible: " + selector.describe();
        case Kind::AssertNotVisible:
            return "assertNotVisible: " + selector.describe();
        case Kind::Back:
            return "back";
        case Kind::TakeScreenshot:
            // The screenshot's name is written as it is, without the quoting that inputText uses.
            return "takeScreenshot: " + text;
        case Kind::SetLocation: {
            std::ostringstream out;
            // Nine significant digits keep a coordinate such as 31.230416 whole, where the default
            // of six would print 31.2304.
            out.precision(9);
            out << "setLocation: {latitude: " << location.latitude
                << ", longitude: " << location.longitude << "}";
            return out.str();
        }
        case Kind::WaitForAnimationToEnd:
            return "waitForAnimationToEnd";
        case Kind::SetClipboard:
            return "setClipboard: " + quoted(text);
        case Kind::PasteText:
            return "pasteText";
    }
    // Reached only for a kind outside the listed enumerators.
    return "?";
}

}  // namespace flows
