#pragma once

#include "ui/Geometry.h"

namespace ui {

class Window;

// Copy, cut and paste through the pasteboard. A paste arrives as one typed text, so the field's
// own gate judges it whole, as a phone's does; a one-line field first makes it fit a line. The
// keys work on the view holding the keyboard focus, and each answers whether there was a focus
// holder to act on.
class EditCommands {
  public:
    EditCommands() = delete;

    static bool paste();
    // Copying an empty text, or from a field that allows no copy, leaves the pasteboard alone.
    static bool copy();
    static bool cut();

    // The middle button: pastes the desktop's selection, or the pasteboard's text when nothing
    // is selected, into the text input at `location` (in window coordinates), which takes the
    // focus first, as it does on the desktop. Elsewhere, and while the window holds touches for
    // a screen's slide, it pastes nothing, not even into the field that holds the focus. Answers
    // whether a text input took the paste.
    static bool pasteSelection(Window& window, Point location);
};

}  // namespace ui
