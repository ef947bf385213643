#include "shell/SdlClipboard.h"

#include <memory>

#include <SDL.h>

namespace shell {

namespace {

// SDL hands its texts over to be freed by the caller; an empty text when it has none.
std::string taken(char* text) {
    std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::string SdlClipboard::text() const {
    return taken(SDL_GetClipboardText());
}

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::selectionText() const {
    return taken(SDL_GetPrimarySelectionText());
}

}  // namespace shell
