#pragma once

#include <memory>
#include <string>

#include "render/Bitmap.h"
#include "render/Renderer.h"
#include "shell/FramePresenter.h"
#include "shell/InputMethodSpot.h"
#include "shell/InputRouter.h"
#include "shell/ShellOptions.h"
#include "ui/Window.h"

namespace shell {

// The application's window on the desktop: shows the key window of ui::Application as a phone
// screen, feeds it the person's touches and typing, and pumps the main run loop. Each frame
// polls SDL's events, runs the work that is due, and paints again only when the view tree
// changed (or the status bar's clock did). Works headless with SDL_VIDEODRIVER=dummy.
class Shell {
  public:
    // Opens the window and sets the application's main screen to the options' size; nullptr,
    // with the reason in `error`, when no window can be opened.
    static std::unique_ptr<Shell> open(const ShellOptions& options, std::string& error);

    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    ~Shell();

    // Runs frames until the window is closed; answers the process's exit status.
    int run();
    // One frame: handles the pending events, runs the main run loop once (waiting up to
    // `maxWaitSeconds` for work) and repaints when needed. Answers false once the person has
    // closed the window.
    bool runFrame(double maxWaitSeconds);

    // The last frame painted, screen size times the scale; for tests and screenshots.
    const render::Bitmap& lastFrame() const { return frame_; }
    // How many frames have been painted since the window opened.
    unsigned long framesPainted() const { return framesPainted_; }
    std::uint32_t windowId() const { return presenter_->windowId(); }
    // The display's pixels per point in the window: mouse events are divided by it.
    double windowScale() const { return presenter_->windowScale(); }
    // Where the input method was last told the caret is, in window points.
    const std::optional<ui::Rect>& inputMethodSpot() const { return imeSpot_.spot(); }

  private:
    Shell(const ShellOptions& options, std::unique_ptr<FramePresenter> presenter);

    // Handles one event that is not input; answers false when it asks to quit.
    bool handleWindowEvent(const SDL_Event& event);
    void repaintIfNeeded();

    ShellOptions options_;
    std::unique_ptr<FramePresenter> presenter_;
    InputRouter input_;
    InputMethodSpot imeSpot_;
    render::Renderer renderer_;
    render::Bitmap frame_;
    bool needsPaint_ = true;
    // Identifies the window painted last (never dereferenced): a new key window is painted anew.
    const ui::Window* paintedWindow_ = nullptr;
    unsigned long paintedGeneration_ = 0;
    std::string paintedClock_;
    unsigned long framesPainted_ = 0;
    bool quit_ = false;
};

}  // namespace shell
