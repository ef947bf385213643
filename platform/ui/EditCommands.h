#pragma once

#include <string>

namespace ui {

// Copy, cut and paste on the view holding the keyboard focus, through the pasteboard. A paste
// arrives as one typed text, so the field's own gate judges it whole, as a phone's does. Each
// answers whether there was a focus holder to act on.
class EditCommands {
  public:
    EditCommands() = delete;

    static bool paste();
    // Pastes the desktop's selection, or the pasteboard's text when nothing is selected, as the
    // middle button does.
    static bool pasteSelection();
    // Copying an empty text, or from a field that allows no copy, leaves the pasteboard alone.
    static bool copy();
    static bool cut();

  private:
    static bool paste(const std::string& text);
};

}  // namespace ui
