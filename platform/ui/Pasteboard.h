#pragma once

#include <memory>
#include <string>

namespace ui {

// Where the pasteboard's text is kept: the process's memory unless the shell puts the desktop's
// clipboard behind it.
class PasteboardStore {
  public:
    virtual ~PasteboardStore() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // The text last selected anywhere on the desktop, which its middle button pastes; a store
    // without such a selection has none.
    virtual std::string selectionText() const { return {}; }
};

// The text that copy, cut and paste pass between fields, and between the application and the
// rest of the desktop while the shell's window is open.
class Pasteboard {
  public:
    Pasteboard() = delete;

    static std::string text();
    static void setText(const std::string& text);
    static std::string selectionText();

    // Keeps the text in `store` from now on; nullptr goes back to the process's memory, which
    // then starts empty.
    static void setStore(std::shared_ptr<PasteboardStore> store);
};

}  // namespace ui
