/*
 * Sends every pasteboard call to one process-wide store. That store starts as an in-memory text
 * holder and setStore can swap it. The in-memory store keeps no selection, so selectionText gives
 * the base class's empty default.
 */
#include "ui/Pasteboard.h"

namespace ui {

namespace {

class MemoryStore : public PasteboardStore {
  public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

  private:
    std::string text_;
};

std::shared_ptr<PasteboardStore>& store() {
    static std::shared_ptr<PasteboardStore> current = std::make_shared<MemoryStore>();
    return current;
}

}  // namespace

std::string Pasteboard::text() {
    return store()->text();
}

void Pasteboard::setText(const std::string& text) {
    store()->setText(text);
}

std::string Pasteboard::selectionText() {
    return store()->selectionText();
}

void Pasteboard::setStore(std::shared_ptr<PasteboardStore> replacement) {
    // A null replacement puts in a fresh, empty memory store instead of leaving the slot null, so
    // the forwarding calls above always have a store.
    store() = replacement ? std::move(replacement) : std::make_shared<MemoryStore>();
}

}  // namespace ui
