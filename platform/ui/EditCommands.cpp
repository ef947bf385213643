#include "ui/EditCommands.h"

#include "ui/FirstResponder.h"
#include "ui/Pasteboard.h"

namespace ui {

bool EditCommands::paste() {
    return paste(Pasteboard::text());
}

bool EditCommands::pasteSelection() {
    std::string selection = Pasteboard::selectionText();
    return selection.empty() ? paste() : paste(selection);
}

bool EditCommands::paste(const std::string& text) {
    auto responder = FirstResponder::current();
    if (!responder) {
        return false;
    }
    responder->insertText(text);
    return true;
}

bool EditCommands::copy() {
    auto responder = FirstResponder::current();
    if (!responder) {
        return false;
    }
    if (auto text = responder->copyableText(); text && !text->empty()) {
        Pasteboard::setText(*text);
    }
    return true;
}

bool EditCommands::cut() {
    auto responder = FirstResponder::current();
    if (!responder) {
        return false;
    }
    auto text = responder->copyableText();
    if (!text || text->empty()) {
        return true;
    }
    Pasteboard::setText(*text);
    responder->deleteAllText();
    return true;
}

}  // namespace ui
