#pragma once

#include <SDL.h>

namespace shell {

// The desktop's copy, cut and paste keys, worked on the view holding the keyboard focus: Ctrl+C,
// Ctrl+X and Ctrl+V, and the older Ctrl+Insert, Shift+Delete and Shift+Insert.
class EditShortcuts {
  public:
    EditShortcuts() = delete;

    // Answers whether the key was one of them and there was a focus holder to act on.
    static bool handle(const SDL_Keysym& key);
};

}  // namespace shell
