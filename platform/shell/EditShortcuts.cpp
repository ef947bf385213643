/*
 * Maps a key press to copy, cut or paste and carries the edit out through ui::EditCommands. editOf
 * decides from the key and its modifiers alone, and handle only dispatches the result.
 */
#include "shell/EditShortcuts.h"

#include "ui/EditCommands.h"

namespace shell {

namespace {

enum class Edit { None, Copy, Cut, Paste };

Edit editOf(const SDL_Keysym& key) {
    bool control = (key.mod & KMOD_CTRL) != 0;
    bool shift = (key.mod & KMOD_SHIFT) != 0;
    // The Alt and GUI keys both rule the combination out.
    bool alt = (key.mod & (KMOD_ALT | KMOD_GUI)) != 0;
    if (alt || control == shift) {
        // Neither modifier, or both: Ctrl+Shift+V and the like are left to whoever wants them.
        return Edit::None;
    }
    switch (key.sym) {
        case SDLK_c:
            // Shift+C also reaches here and is no edit.
            return control ? Edit::Copy : Edit::None;
        case SDLK_x:
            return control ? Edit::Cut : Edit::None;
        case SDLK_v:
            return control ? Edit::Paste : Edit::None;
        case SDLK_INSERT:
            // Insert alone was turned away above, so exactly one of Ctrl or Shift is held:
            // Ctrl+Insert copies, Shift+Insert pastes.
            return control ? Edit::Copy : Edit::Paste;
        case SDLK_DELETE:
            return shift ? Edit::Cut : Edit::None;
        default:
            return Edit::None;
    }
}

}  // namespace

bool EditShortcuts::handle(const SDL_Keysym& key) {
    switch (editOf(key)) {
        case Edit::Copy:
            return ui::EditCommands::copy();
        case Edit::Cut:
            return ui::EditCommands::cut();
        case Edit::Paste:
            return ui::EditCommands::paste();
        case Edit::None:
            return false;
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

}  // namespace shell
