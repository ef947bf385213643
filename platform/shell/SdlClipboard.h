#pragma once

#include <string>

#include "ui/Pasteboard.h"

namespace shell {

// The desktop's clipboard behind the application's pasteboard, while SDL's video runs.
class SdlClipboard : public ui::PasteboardStore {
  public:
    std::string text() const override;
    void setText(const std::string& text) override;
    std::string selectionText() const override;
};

}  // namespace shell
