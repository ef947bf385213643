#pragma once

#include <optional>
#include <string>

namespace uitest {

// Which views a step means, in the terms of mobile UI-test flows: `text` and `id` are regular
// expressions that must match the whole value, ignoring case (a text that is not a valid pattern
// is taken literally); `text` is checked against a view's visible text, its placeholder and its
// accessibility label, `id` against its accessibility identifier; `className` names the view's
// class ("UIButton"). `index` picks one of the matches, 0-based, sorted top to bottom and then
// left to right.
struct Selector {
    std::optional<std::string> text;
    std::optional<std::string> id;
    std::optional<std::string> className;
    int index = 0;

    static Selector byText(std::string text) { return {std::move(text), {}, {}, 0}; }
    static Selector byId(std::string id) { return {{}, std::move(id), {}, 0}; }
    static Selector byClass(std::string name) { return {{}, {}, std::move(name), 0}; }

    // "text=..., id=..., index=N" for failure messages.
    std::string describe() const;
};

}  // namespace uitest
