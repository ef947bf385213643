#include "flows/FlowParser.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <map>
#include <sstream>

namespace flows {

namespace {

using Kind = FlowStep::Kind;

// Thrown inside the parser only; parse() turns it into a Failure.
struct ParseError {
    std::string message;
};

[[noreturn]] void fail(const YAML::Node& node, const std::string& message) {
    throw ParseError{"line " + std::to_string(node.Mark().line + 1) + ": " + message};
}

const std::map<std::string, Kind>& commandKinds() {
    static const std::map<std::string, Kind> kinds = {
        {"launchApp", Kind::LaunchApp},
        {"tapOn", Kind::TapOn},
        {"inputText", Kind::InputText},
        {"eraseText", Kind::EraseText},
        {"assertVisible", Kind::AssertVisible},
        {"assertNotVisible", Kind::AssertNotVisible},
        {"back", Kind::Back},
        {"takeScreenshot", Kind::TakeScreenshot},
        {"waitForAnimationToEnd", Kind::WaitForAnimationToEnd},
    };
    return kinds;
}

std::string scalar(const YAML::Node& node, const std::string& what) {
    if (!node.IsScalar()) {
        fail(node, what + " must be a text");
    }
    return node.as<std::string>();
}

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
                selector.index = entry.second.as<int>();
            } catch (const YAML::Exception&) {
                fail(entry.second, "index must be a whole number");
            }
        } else {
            fail(entry.first, "unknown selector key \"" + key + "\"");
        }
    }
    if (!selector.text && !selector.id) {
        fail(node, "a selector needs text or id");
    }
    return selector;
}

void parseArgument(FlowStep& step, const YAML::Node& argument) {
    switch (step.kind) {
        case Kind::TapOn:
        case Kind::AssertVisible:
        case Kind::AssertNotVisible:
            step.selector = parseSelector(argument);
            break;
        case Kind::InputText:
            step.text = scalar(argument, "inputText");
            break;
        case Kind::TakeScreenshot:
            step.text = scalar(argument, "takeScreenshot");
            if (step.text.empty() || step.text.find('/') != std::string::npos) {
                fail(argument, "a screenshot name is a plain file name");
            }
            break;
        case Kind::EraseText:
            try {
                step.count =
                    argument.IsMap() ? argument["charactersToErase"].as<int>() : argument.as<int>();
            } catch (const YAML::Exception&) {
                fail(argument, "eraseText takes a number of characters");
            }
            break;
        case Kind::LaunchApp:
            if (argument.IsMap() && argument["clearState"]) {
                step.clearState = argument["clearState"].as<bool>(false);
            }
            break;
        case Kind::Back:
        case Kind::WaitForAnimationToEnd:
            break;
    }
}

FlowStep parseStep(const YAML::Node& node) {
    FlowStep step;
    step.line = node.Mark().line + 1;
    std::string name;
    YAML::Node argument;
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
    bool needsArgument = step.kind == Kind::TapOn || step.kind == Kind::AssertVisible ||
                         step.kind == Kind::AssertNotVisible || step.kind == Kind::InputText ||
                         step.kind == Kind::TakeScreenshot;
    if (argument && !argument.IsNull()) {
        parseArgument(step, argument);
    } else if (needsArgument) {
        fail(node, name + " needs an argument");
    }
    return step;
}

Flow parseDocuments(const std::vector<YAML::Node>& documents) {
    if (documents.size() != 2 || !documents[0].IsMap() || !documents[1].IsSequence()) {
        throw ParseError{"a flow is a header (appId: ...), a line ---, then a list of commands"};
    }
    Flow flow;
    if (!documents[0]["appId"]) {
        fail(documents[0], "the header needs an appId");
    }
    flow.appId = scalar(documents[0]["appId"], "appId");
    for (const auto& node : documents[1]) {
        flow.steps.push_back(parseStep(node));
    }
    return flow;
}

}  // namespace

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
    std::ifstream file(path);
    if (!file) {
        return Failure{"cannot read " + path};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

}  // namespace flows
