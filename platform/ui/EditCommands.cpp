/*
 * Runs edit commands against text responders: copy, cut and paste act on the current first
 * responder and the pasteboard, while pasteSelection finds the text input under a point, focuses
 * it, and pastes the selection text or else the clipboard text. Each returns false when there is
 * no responder to act on.
 */
#include "ui/EditCommands.h"

#include "ui/FirstResponder.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace ui {

namespace {

// The text input that the view hit at `location` is, or is part of (a field's left view); none
// where the innermost responder there takes no text.
std::shared_ptr<Responder> textInputAt(Window& window, Point location) {
    for (auto view = window.hitTest(location); view; view = view->superview()) {
        if (auto responder = std::dynamic_pointer_cast<Responder>(view)) {
            // The search stops at the first responder found, so an outer text field never takes a
            // point over a nearer responder that takes no text.
            return responder->takesText() ? responder : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

bool EditCommands::paste() {
    auto responder = FirstResponder::current();
    if (!responder) {
        return false;
    }
    responder->paste(Pasteboard::text());
    return true;
}

bool EditCommands::pasteSelection(Window& window, Point location) {
    if (window.touchHoldSecondsLeft() > 0) {
        return false;
    }
    // Layout runs first so hit testing sees current frames.
    window.layoutIfNeeded();
    auto target = textInputAt(window, location);
    if (!target || !target->becomeFirstResponder()) {
        return false;
    }
    std::string selection = Pasteboard::selectionText();
    target->paste(selection.empty() ? Pasteboard::text() : selection);
    return true;
}

bool EditCommands::copy() {
    auto responder = FirstResponder::current();
    if (!responder) {
        return false;
    }
    // An absent or empty text leaves the pasteboard as it was but still counts as handled.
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
