/*
 * Turns the text of a flow file into a Flow, or into a Failure whose message names the line at
 * fault. LoadAll splits the text into YAML documents; parseDocuments demands a header map and a
 * command list, and parseStep reads each command's name, looks up its Kind and, through
 * parseArgument, hands any argument to a reader for that kind. Each reader fills and checks the
 * fields of one FlowStep. Every problem is thrown as a ParseError through fail(), so the first
 * fault ends the whole parse. parse() is the only place that catches, turning both ParseError and
 * yaml-cpp exceptions into a Failure.
 */
#include "flows/FlowParser.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "foundation/WholeFile.h"

namespace flows {

namespace {

using Kind = FlowStep::Kind;

// More notches than any screen needs, so that a typing slip cannot turn the wheel for ever.
constexpr int kMaxWheelNotches = 100;

// Thrown inside the parser only; parse() turns it into a Failure.
struct ParseError {
    // Already prefixed with "line N: " when built by fail(); the one thrown for a wrongly shaped
    // file carries no line.
    std::string message;
};

[[noreturn]] void fail(const YAML::Node& node, const std::string& message) {
    throw ParseError{"line " + std::to_string(node.Mark().line + 1) + ": " + message};
}

// The point variants of the taps have no name here, because parseTapOn chooses them from the
// argument. The map is built once, on first use.
const std::map<std::string, Kind>& commandKinds() {
    static const std::map<std::string, Kind> kinds = {
        {"launchApp", Kind::LaunchApp},
        {"tapOn", Kind::TapOn},
        {"doubleTapOn", Kind::DoubleTapOn},
        {"inputText", Kind::InputText},
        {"eraseText", Kind::EraseText},
        {"pressKey", Kind::PressKey},
        {"hideKeyboard", Kind::HideKeyboard},
        {"swipe", Kind::Swipe},
        {"scrollUntilVisible", Kind::ScrollUntilVisible},
        {"mouseWheel", Kind::MouseWheel},
        {"setLocation", Kind::SetLocation},
        {"assertVisible", Kind::AssertVisible},
        {"assertNotVisible", Kind::AssertNotVisible},
        {"back", Kind::Back},
        {"takeScreenshot", Kind::TakeScreenshot},
        {"waitForAnimationToEnd", Kind::WaitForAnimationToEnd},
        {"setClipboard", Kind::SetClipboard},
        {"pasteText", Kind::PasteText},
    };
    return kinds;
}

// Accepts only a single value: a list or map given where text belongs is refused, with `what`
// naming the field. A number such as 42 is a scalar too and comes back as "42".
std::string scalar(const YAML::Node& node, const std::string& what) {
    if (!node.IsScalar()) {
        fail(node, what + " must be a text");
    }
    return node.as<std::string>();
}

// A bare text, `tapOn: "OK"`, becomes a text selector. A map may give text, id and index in any
// order, and a key given twice keeps its last value.
uitest::Selector parseSelector(const YAML::Node& node) {
    if (node.IsScalar()) {
        return uitest::Selector::byText(node.as<std::string>());
    }
    if (!node.IsMap()) {
        fail(node, "a selector is a text or a map of text, id and index");
    }
    uitest::Selector selector;
    for (const auto& entry : node) {
        auto key = entry.first.as<std::string>();
        if (key == "text") {
            selector.text = scalar(entry.second, "text");
        } else if (key == "id") {
            selector.id = scalar(entry.second, "id");
        } else if (key == "index") {
            try {
                // as<int> throws for a value such as 1.5 or "first"; the catch turns that into a
                // message with the line.
                selector.index = entry.second.as<int>();
            } catch (const YAML::Exception&) {
                fail(entry.second, "index must be a whole number");
            }
        } else {
            fail(entry.first, "unknown selector key \"" + key + "\"");
        }
    }
    // So `{index: 2}` alone is refused.
    if (!selector.text && !selector.id) {
        fail(node, "a selector needs text or id");
    }
    return selector;
}

// A number in a map entry, such as a latitude; refused unless it is one.
double number(const YAML::Node& node, const std::string& what) {
    // Reads YAML numbers such as 48.85 or 1e3. Text that does not convert, and infinities or NaN
    // that do, both fall through to fail().
    try {
        double value = node.as<double>();
        if (std::isfinite(value)) {
            return value;
        }
    } catch (const YAML::Exception&) {
    }
    fail(node, what + " must be a number");
}

// One coordinate of a point: a plain non-negative number, then a percent sign or nothing.
std::optional<std::pair<double, bool>> coordinate(std::string text) {
    // Only spaces are trimmed, so " 90% " becomes "90%".
    auto first = text.find_first_not_of(' ');
    auto last = text.find_last_not_of(' ');
    // Text that is empty or all spaces is no coordinate.
    if (first == std::string::npos) {
        return std::nullopt;
    }
    text = text.substr(first, last - first + 1);
    bool percent = text.back() == '%';
    if (percent) {
        text.pop_back();
    }
    // Only digits and dots pass, so signs, exponents and negative values are refused before
    // conversion; a lone "%" leaves empty text and is refused here too.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) {
        return std::nullopt;
    }
    double value = 0;
    // from_chars must consume the whole text: "1.2.3" passes the character check, but conversion
    // stops after "1.2", so the coordinate is refused.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return std::make_pair(value, percent);
}

// "50%, 90%" or "120, 300": two numbers, both shares of the screen or both points.
ScreenPoint parsePoint(const YAML::Node& node) {
    // Splits at the first comma. "50%, 90%" gives x (50, share) and y (90, share). "50%, 300"
    // mixes a share with points and is refused, and so is "1,2,3", whose y part "2,3" holds a
    // comma.
    auto text = scalar(node, "a point");
    auto comma = text.find(',');
    auto x = comma == std::string::npos ? std::nullopt : coordinate(text.substr(0, comma));
    auto y = comma == std::string::npos ? std::nullopt : coordinate(text.substr(comma + 1));
    if (!x || !y || x->second != y->second) {
        fail(node, "a point is written \"X%, Y%\" or \"X, Y\"");
    }
    ScreenPoint point{x->first, y->first, x->second};
    // Points get no upper bound here, because the parser does not know the screen size. Shares
    // above 100 are refused.
    if (point.percent && (point.x > 100 || point.y > 100)) {
        fail(node, "a point's shares of the screen go up to 100%");
    }
    return point;
}

uitest::Direction parseDirection(const YAML::Node& node) {
    static const std::map<std::string, uitest::Direction> directions = {
        {"UP", uitest::Direction::Up},
        {"DOWN", uitest::Direction::Down},
        {"LEFT", uitest::Direction::Left},
        {"RIGHT", uitest::Direction::Right},
    };
    // Names are matched exactly, so "up" or "Down" is refused.
    auto found = directions.find(scalar(node, "direction"));
    if (found == directions.end()) {
        fail(node, "a direction is UP, DOWN, LEFT or RIGHT");
    }
    return found->second;
}

uitest::Key parseKey(const YAML::Node& node) {
    static const std::map<std::string, uitest::Key> keys = {
        {"Enter", uitest::Key::Enter},
        {"Backspace", uitest::Key::Backspace},
    };
    // Matching is exact, case included; any other name is refused with the name quoted.
    auto name = scalar(node, "pressKey");
    auto found = keys.find(name);
    if (found == keys.end()) {
        fail(node, "unknown key \"" + name + "\" (Enter or Backspace)");
    }
    return found->second;
}

// Calls `read` for every entry of a map argument, refusing keys it does not know.
template <typename Read>
void forEachEntry(const YAML::Node& node, const std::string& command, Read read) {
    // An argument that is a single value or a list is refused here, before any key is read.
    if (!node.IsMap()) {
        fail(node, command + " takes a map");
    }
    for (const auto& entry : node) {
        auto key = entry.first.as<std::string>();
        // `read` answers false for a key it does not take, so a misspelt key such as `directon`
        // fails at its own line instead of being ignored.
        if (!read(key, entry.second)) {
            fail(entry.first, "unknown key \"" + key + "\" of " + command);
        }
    }
}

// Flows give timeouts in milliseconds, but the step keeps seconds, so 2500 becomes 2.5. Zero is
// accepted.
std::optional<double> seconds(const YAML::Node& milliseconds) {
    double value = number(milliseconds, "timeout");
    if (value < 0) {
        fail(milliseconds, "timeout must not be negative");
    }
    return value / 1000;
}

// tapOn and doubleTapOn: an element, or a point on the screen.
void parseTapOn(FlowStep& step, const YAML::Node& argument) {
    // A map with a `point` key means a point. Any other argument, whether a text or a selector
    // map, names an element.
    bool twice = step.kind == Kind::DoubleTapOn;
    if (argument.IsMap() && argument["point"]) {
        // `{point: "50%, 50%", text: "OK"}` is refused rather than settled by choosing one of the
        // two.
        if (argument.size() != 1) {
            fail(argument,
                 std::string(twice ? "doubleTapOn" : "tapOn") + " a point takes nothing else");
        }
        // The kind is switched to the point variant, so the runner taps the coordinates without
        // looking up an element.
        step.kind = twice ? Kind::DoubleTapOnPoint : Kind::TapOnPoint;
        step.start = parsePoint(argument["point"]);
        return;
    }
    step.selector = parseSelector(argument);
}

void parseSwipe(FlowStep& step, const YAML::Node& argument) {
    bool hasStart = false;
    bool hasEnd = false;
    // The lambda records which of start and end were seen, because a ScreenPoint left at its
    // defaults cannot be told apart from one written as "0%, 0%".
    forEachEntry(argument, "swipe", [&](const std::string& key, const YAML::Node& value) {
        if (key == "start" || key == "end") {
            (key == "start" ? step.start : step.end) = parsePoint(value);
            (key == "start" ? hasStart : hasEnd) = true;
        } else if (key == "direction") {
            step.direction = parseDirection(value);
        } else if (key == "from") {
            step.selector = parseSelector(value);
            step.hasSelector = true;
        } else {
            return false;
        }
        return true;
    });
    // Only two shapes pass. One is start and end with nothing else. The other is a direction, with
    // an optional `from` element. So a direction together with a start, or an end alone, is
    // refused.
    bool byPoints = hasStart && hasEnd && !step.direction && !step.hasSelector;
    bool byDirection = !hasStart && !hasEnd && step.direction;
    if (!byPoints && !byDirection) {
        fail(argument, "swipe takes start and end, or a direction (and an element to swipe from)");
    }
}

void parseScrollUntilVisible(FlowStep& step, const YAML::Node& argument) {
    // Set before the entries are read, so Down stays only when the flow gives no direction.
    step.direction = uitest::Direction::Down;
    forEachEntry(argument, "scrollUntilVisible",
                 [&](const std::string& key, const YAML::Node& value) {
                     if (key == "element") {
                         step.selector = parseSelector(value);
                         step.hasSelector = true;
                     } else if (key == "direction") {
                         step.direction = parseDirection(value);
                     } else if (key == "timeout") {
                         // Without a timeout the optional stays empty, and the runner falls back
                         // to its default wait.
                         step.timeout = seconds(value);
                     } else {
                         return false;
                     }
                     return true;
                 });
    // The element is required because the runner scrolls until this element is visible.
    if (!step.hasSelector) {
        fail(argument, "scrollUntilVisible needs an element");
    }
}

// The mouse wheel over an element, turned some notches to scroll one way (down unless told).
void parseMouseWheel(FlowStep& step, const YAML::Node& argument) {
    step.direction = uitest::Direction::Down;
    forEachEntry(argument, "mouseWheel", [&](const std::string& key, const YAML::Node& value) {
        if (key == "element") {
            step.selector = parseSelector(value);
            step.hasSelector = true;
        } else if (key == "direction") {
            step.direction = parseDirection(value);
        } else if (key == "notches") {
            // Read as a general number first, so that 2.5 or 0 gets the notches message rather
            // than a conversion error. For example, 3 is stored as 3, and 101 is refused.
            double notches = number(value, "notches");
            if (notches < 1 || notches > kMaxWheelNotches || notches != std::floor(notches)) {
                fail(value,
                     "notches is a whole number from 1 to " + std::to_string(kMaxWheelNotches));
            }
            step.notches = static_cast<int>(notches);
        } else {
            return false;
        }
        return true;
    });
    if (!step.hasSelector) {
        fail(argument, "mouseWheel needs an element");
    }
}

void parseSetLocation(FlowStep& step, const YAML::Node& argument) {
    bool hasLatitude = false;
    bool hasLongitude = false;
    forEachEntry(argument, "setLocation", [&](const std::string& key, const YAML::Node& value) {
        if (key == "latitude") {
            step.location.latitude = number(value, "latitude");
            hasLatitude = true;
        } else if (key == "longitude") {
            step.location.longitude = number(value, "longitude");
            hasLongitude = true;
        } else {
            return false;
        }
        return true;
    });
    // Both are required; otherwise a step with only a latitude would keep whatever longitude the
    // step started with.
    if (!hasLatitude || !hasLongitude) {
        fail(argument, "setLocation needs a latitude and a longitude");
    }
    // Checked after both are read, so the order of the two keys does not matter. The bounds ±90
    // and ±180 themselves are accepted.
    if (std::abs(step.location.latitude) > 90 || std::abs(step.location.longitude) > 180) {
        fail(argument, "a latitude lies within ±90 and a longitude within ±180");
    }
}

// Called only for a non-null argument; each case stores only the fields its kind uses.
void parseArgument(FlowStep& step, const YAML::Node& argument) {
    switch (step.kind) {
        case Kind::TapOn:
        case Kind::DoubleTapOn:
            parseTapOn(step, argument);
            break;
        case Kind::PressKey:
            step.key = parseKey(argument);
            break;
        case Kind::Swipe:
            parseSwipe(step, argument);
            break;
        case Kind::ScrollUntilVisible:
            parseScrollUntilVisible(step, argument);
            break;
        case Kind::MouseWheel:
            parseMouseWheel(step, argument);
            break;
        case Kind::SetLocation:
            parseSetLocation(step, argument);
            break;
        case Kind::WaitForAnimationToEnd:
            // timeout is its only key. An empty map is accepted and leaves the runner's default
            // wait.
            forEachEntry(argument, "waitForAnimationToEnd",
                         [&](const std::string& key, const YAML::Node& value) {
                             if (key != "timeout") {
                                 return false;
                             }
                             step.timeout = seconds(value);
                             return true;
                         });
            break;
        case Kind::AssertVisible:
        case Kind::AssertNotVisible:
            step.selector = parseSelector(argument);
            break;
        case Kind::InputText:
            step.text = scalar(argument, "inputText");
            break;
        case Kind::SetClipboard:
            step.text = scalar(argument, "setClipboard");
            break;
        case Kind::TakeScreenshot:
            step.text = scalar(argument, "takeScreenshot");
            // The runner appends ".png" and joins the name to its screenshot directory, so a name
            // with a slash, or an empty one, is refused.
            if (step.text.empty() || step.text.find('/') != std::string::npos) {
                fail(argument, "a screenshot name is a plain file name");
            }
            break;
        case Kind::EraseText:
            try {
                // Takes a bare number, `eraseText: 10`, or a map with charactersToErase. A bare
                // `eraseText` never reaches here and keeps the default of 50.
                step.count =
                    argument.IsMap() ? argument["charactersToErase"].as<int>() : argument.as<int>();
            } catch (const YAML::Exception&) {
                fail(argument, "eraseText takes a number of characters");
            }
            break;
        case Kind::LaunchApp:
            // Only a map with clearState changes anything. A value that is not a boolean falls
            // back to false, and any other argument is ignored.
            if (argument.IsMap() && argument["clearState"]) {
                step.clearState = argument["clearState"].as<bool>(false);
            }
            break;
        case Kind::Back:
        case Kind::HideKeyboard:
        case Kind::TapOnPoint:
        case Kind::PasteText:
        case Kind::DoubleTapOnPoint:
            // back, hideKeyboard and pasteText are written bare, so giving them an argument is
            // refused.
            fail(argument, "this command takes no argument");
    }
}

FlowStep parseStep(const YAML::Node& node) {
    FlowStep step;
    // Recorded before anything can fail, so the runner's failure report can name the line.
    step.line = node.Mark().line + 1;
    std::string name;
    YAML::Node argument;
    // A command is either bare, `- back`, or a one-entry map, `- tapOn: "OK"`. An item with two
    // names, such as `{tapOn: a, back: b}`, is refused.
    if (node.IsScalar()) {
        name = node.as<std::string>();
    } else if (node.IsMap() && node.size() == 1) {
        name = node.begin()->first.as<std::string>();
        argument = node.begin()->second;
    } else {
        fail(node, "a command is a name or a map with one name");
    }
    auto found = commandKinds().find(name);
    if (found == commandKinds().end()) {
        fail(node, "unknown command \"" + name + "\"");
    }
    step.kind = found->second;
    // These kinds have a meaning without an argument: launch as is, erase 50 characters, or wait
    // the default time. Every other kind needs an argument.
    bool needsArgument = step.kind != Kind::LaunchApp && step.kind != Kind::EraseText &&
                         step.kind != Kind::Back && step.kind != Kind::HideKeyboard &&
                         step.kind != Kind::WaitForAnimationToEnd && step.kind != Kind::PasteText;
    // `tapOn:` with nothing after it yields a null node. That counts as no argument, so it fails
    // as missing rather than reaching a reader.
    if (argument && !argument.IsNull()) {
        parseArgument(step, argument);
    } else if (needsArgument) {
        fail(node, name + " needs an argument");
    }
    return step;
}

Flow parseDocuments(const std::vector<YAML::Node>& documents) {
    // LoadAll gives one node per YAML document. A file without the `---` line, or with a second
    // one, has the wrong count and is refused without a line number.
    if (documents.size() != 2 || !documents[0].IsMap() || !documents[1].IsSequence()) {
        throw ParseError{"a flow is a header (appId: ...), a line ---, then a list of commands"};
    }
    Flow flow;
    if (!documents[0]["appId"]) {
        fail(documents[0], "the header needs an appId");
    }
    // appId must be plain text; it is the only header key read, and any others are left unread.
    flow.appId = scalar(documents[0]["appId"], "appId");
    // Steps keep the file's order. The first faulty command aborts the parse, so no partial Flow
    // is returned.
    for (const auto& node : documents[1]) {
        flow.steps.push_back(parseStep(node));
    }
    return flow;
}

}  // namespace

// yaml-cpp's own exceptions also become a Failure carrying yaml-cpp's message. These come from bad
// YAML syntax, or from a conversion outside the readers' catches, such as a map key that is not
// text.
FlowParser::Result FlowParser::parse(const std::string& yaml) {
    try {
        return parseDocuments(YAML::LoadAll(yaml));
    } catch (const ParseError& error) {
        return Failure{error.message};
    } catch (const YAML::Exception& error) {
        return Failure{error.what()};
    }
}

FlowParser::Result FlowParser::parseFile(const std::string& path) {
    // A file that cannot be read gives a Failure naming the path; otherwise its text is parsed
    // just as parse() would parse it.
    auto text = foundation::WholeFile::read(path);
    if (!text) {
        return Failure{"cannot read " + path};
    }
    return parse(*text);
}

}  // namespace flows
