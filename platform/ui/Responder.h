#pragma once

#include <string>

namespace ui {

// A view that takes the keyboard: at most one holds the focus at a time (see FirstResponder),
// and the shell and the test driver type into that one.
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

    // Typing: the text of one key press or paste, the delete key, the return key.
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
};

}  // namespace ui
