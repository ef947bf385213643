#pragma once

#include <optional>
#include <string>

#include "ui/Geometry.h"
#include "ui/TextInputTraits.h"

namespace ui {

enum class ArrowKey { Up, Down, Left, Right };

// A view that takes the keyboard: at most one holds the focus at a time (see FirstResponder),
// and the shell, the on-screen keyboard and the test driver type into that one. Every text input
// (field, text view, search bar) is one: while it holds the focus, its window shows the
// on-screen keyboard it asks for. A control turned by the arrow keys (a date picker) takes the
// focus too, without an on-screen keyboard.
class Responder {
  public:
    virtual ~Responder() = default;

    // Takes the focus; answers whether it did (a delegate or the present holder may refuse).
    virtual bool becomeFirstResponder() = 0;
    // Gives the focus up; answers whether it did (a delegate may refuse).
    virtual bool resignFirstResponder() = 0;
    // Gives the focus up without asking anyone: the view is leaving the screen, or the screen
    // ends all editing.
    virtual void forceResignFirstResponder() = 0;
    virtual bool isFirstResponder() const = 0;

    // The keys the on-screen keyboard shows while this responder is edited.
    virtual KeyboardType keyboardType() const { return KeyboardType::Default; }
    virtual ReturnKeyType returnKeyType() const { return ReturnKeyType::Default; }
    // Whether the window shows the on-screen keyboard while this responder holds the focus.
    virtual bool showsKeyboard() const { return true; }

    // Typing: the text of one key press, the delete key, the return key.
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    // A paste arrives as one typed text, so that the responder's gate judges it whole; a
    // one-line input first makes it fit a line.
    virtual void paste(const std::string& utf8) { insertText(utf8); }
    // Whether the responder takes text at all, typed or pasted; a control turned by the arrow
    // keys takes none.
    virtual bool takesText() const { return true; }
    // An arrow key of the desktop's keyboard; answers whether the responder used it.
    virtual bool pressArrow(ArrowKey /*key*/) { return false; }

    // Copy and cut take the whole text: none where there is nothing a person may copy (a secure
    // field, a control without text). Cutting deletes through the same gate as typing.
    virtual std::optional<std::string> copyableText() const { return std::nullopt; }
    virtual void deleteAllText() {}

    // The text an input method is composing, shown at the caret until it is committed as typed
    // text; the empty text ends the composition.
    virtual void setMarkedText(const std::string& /*utf8*/) {}
    // Where the caret stands, in the view's own coordinates, so that the input method's window
    // can sit beside it; none when the responder shows no caret.
    virtual std::optional<Rect> caretRect() const { return std::nullopt; }
};

}  // namespace ui
