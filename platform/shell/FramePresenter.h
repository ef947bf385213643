#pragma once

#include <memory>
#include <string>

#include "render/Bitmap.h"
#include "shell/SdlHandles.h"
#include "shell/SdlVideo.h"
#include "shell/ShellOptions.h"

namespace shell {

// The SDL window that shows painted frames. The window is as big as the phone's screen in points
// times the window scale, so that the phone keeps its size on a dense display; frames are painted
// at the device scale (or the window scale, where that is larger) and drawn scaled into it, so a
// high-density display shows every pixel and an ordinary one a smooth reduction.
class FramePresenter {
  public:
    // Opens the window; nullptr, with the reason in `error`, when SDL cannot.
    static std::unique_ptr<FramePresenter> open(const ShellOptions& options, std::string& error);

    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // Shows `frame`, painted at the screen size times the scale.
    void present(const render::Bitmap& frame);
    std::uint32_t windowId() const { return SDL_GetWindowID(window_.get()); }
    // The display's pixels per point in the window.
    double windowScale() const { return windowScale_; }
    // The pixels per point that frames are painted at.
    double frameScale() const { return frameScale_; }

  private:
    FramePresenter() = default;

    // Declared first so that it is released last, after the window and its renderer.
    SdlVideo video_;
    SdlWindowPtr window_;
    SdlRendererPtr renderer_;
    SdlTexturePtr texture_;
    double windowScale_ = 1;
    double frameScale_ = 1;
};

}  // namespace shell
