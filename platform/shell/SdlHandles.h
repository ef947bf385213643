/*
 * Deleters that let std::unique_ptr own SDL windows, renderers and textures, destroying each with
 * SDL's matching call when the pointer is reset or destroyed. std::unique_ptr calls a deleter only
 * for a non-null pointer, so a failed creation needs no check here.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace shell {

// Owning handles for SDL's objects.
struct SdlWindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SdlRendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlWindowDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

}  // namespace shell
