#pragma once

#include <SDL.h>

namespace shell {

// Keeps SDL's video subsystem running while it lives; SDL counts nested initialisations.
class SdlVideo {
  public:
    SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~SdlVideo() {
        if (ok_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool isReady() const { return ok_; }

  private:
    bool ok_;
};

}  // namespace shell
