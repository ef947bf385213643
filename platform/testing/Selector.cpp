/*
 * Builds a readable form of a Selector for failure messages.
 */
#include "testing/Selector.h"

namespace uitest {

std::string Selector::describe() const {
    std::string text;
    auto add = [&](const std::string& part) {
        if (!text.empty()) {
            text += ", ";
        }
        text += part;
    };
    if (this->text) {
        add("text=\"" + *this->text + "\"");
    }
    if (id) {
        add("id=\"" + *id + "\"");
    }
    if (className) {
        add("class=" + *className);
    }
    // Index 0 is the default and is left out: text "Save" with index 1 gives text="Save", index=1.
    if (index != 0) {
        add("index=" + std::to_string(index));
    }
    return text;
}

}  // namespace uitest
