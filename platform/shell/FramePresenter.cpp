/*
 * Opens the SDL window, renderer and streaming texture that show painted frames, then copies each
 * frame into the texture and onto the window. open fixes two scales: the window's size follows the
 * window scale, the texture's size follows the frame scale, and the renderer stretches the texture
 * over the whole window. Any failure returns nullptr with SDL's message, and the partly built
 * presenter is destroyed, releasing what was already created.
 */
#include "shell/FramePresenter.h"

#include <algorithm>
#include <cmath>

#include "shell/DisplayScale.h"

namespace shell {

std::unique_ptr<FramePresenter> FramePresenter::open(const ShellOptions& options,
                                                     std::string& error) {
    // Built with new because the constructor is private, out of make_unique's reach.
    std::unique_ptr<FramePresenter> presenter(new FramePresenter());
    if (!presenter->video_.isReady()) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // A scale given in the options wins; otherwise the primary display's density decides.
    presenter->windowScale_ = options.windowScale.value_or(DisplayScale::ofPrimaryDisplay());
    // Frames are painted at no less than the window scale rounded up, so they are only ever
    // reduced: device scale 2 on window scale 1.5 paints at 2, device scale 1 on window scale 2.5
    // paints at 3.
    presenter->frameScale_ = std::max(options.scale, std::ceil(presenter->windowScale_));
    double width = options.screenSize.width;
    double height = options.screenSize.height;
    // Example: a 375 by 667 point screen at window scale 1.5 opens a 563 by 1001 pixel window
    // (562.5 and 1000.5 rounded away from zero).
    presenter->window_.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(width * presenter->windowScale_)),
                         static_cast<int>(std::lround(height * presenter->windowScale_)), 0));
    if (!presenter->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    presenter->renderer_.reset(SDL_CreateRenderer(presenter->window_.get(), -1, 0));
    if (!presenter->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // Linear filtering makes the reduction of a scale-2 frame on an ordinary display smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the quality hint when a texture is created, so it has to be set before this call.
    presenter->texture_.reset(SDL_CreateTexture(
        presenter->renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
        static_cast<int>(std::ceil(width * presenter->frameScale_)),
        static_cast<int>(std::ceil(height * presenter->frameScale_))));
    if (!presenter->texture_) {
        error = std::string("cannot make the frame texture: ") + SDL_GetError();
        return nullptr;
    }
    return presenter;
}

void FramePresenter::present(const render::Bitmap& frame) {
    // Only the part both share is copied, so a frame of another size cannot overrun either.
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
    SDL_Rect shared{0, 0, std::min(width, frame.width()), std::min(height, frame.height())};
    // Cairo's ARGB32 words are SDL's ARGB8888; frames are painted over an opaque backdrop.
    SDL_UpdateTexture(texture_.get(), &shared, frame.data(), frame.stride());
    SDL_RenderClear(renderer_.get());
    // A null destination fills the whole window, so the window scale, not the frame scale, sets
    // the size seen.
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace shell
