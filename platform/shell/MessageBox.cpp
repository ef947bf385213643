/*
 * Shows an error in SDL's native message box, holding SDL's video only for the call.
 */
#include "shell/MessageBox.h"

#include <SDL.h>

#include <string_view>

#include "shell/SdlVideo.h"

namespace shell {

namespace {

// A missing driver name counts as headless too.
bool isHeadless(const char* driver) {
    std::string_view name = driver ? driver : "";
    return name.empty() || name == "dummy" || name == "offscreen";
}

}  // namespace

bool MessageBox::showError(const std::string& title, const std::string& message) {
    // Released when this function returns.
    SdlVideo video;
    if (!video.isReady() || isHeadless(SDL_GetCurrentVideoDriver())) {
        return false;
    }
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

}  // namespace shell
