#include "shell/Shell.h"

#include <cmath>

#include "foundation/RunLoop.h"
#include "render/StatusBarPainter.h"
#include "shell/DisplayScale.h"
#include "shell/SdlClipboard.h"
#include "ui/Application.h"
#include "ui/Pasteboard.h"
#include "ui/Window.h"

namespace shell {

namespace {

// A frame's wait for work when nothing happens: short enough that input feels immediate.
constexpr double kIdleFrameSeconds = 1.0 / 60;
// What painting may take of a frame, so that a drag on the map stays smooth: views that are slow
// to paint (the map's tiles) paint what fits and fill in over the next frames.
constexpr double kFrameBudgetSeconds = 0.008;

}  // namespace

std::unique_ptr<Shell> Shell::open(const ShellOptions& options, std::string& error) {
    auto presenter = FramePresenter::open(options, error);
    if (!presenter) {
        return nullptr;
    }
    ui::Application::shared().setMainScreenSize(options.screenSize);
    render::Renderer::installPlatformServices();
    // Text input also brings up the input method, so CJK text can be composed; a composition
    // longer than a short event holds comes whole.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_StartTextInput();
    ui::Pasteboard::setStore(std::make_shared<SdlClipboard>());
    return std::unique_ptr<Shell>(new Shell(options, std::move(presenter)));
}

Shell::Shell(const ShellOptions& options, std::unique_ptr<FramePresenter> presenter)
    : options_(options),
      presenter_(std::move(presenter)),
      imeSpot_(presenter_->windowScale()),
      renderer_(presenter_->frameScale()),
      frame_(static_cast<int>(std::ceil(options.screenSize.width * presenter_->frameScale())),
             static_cast<int>(std::ceil(options.screenSize.height * presenter_->frameScale()))) {
    renderer_.setShowsStatusBar(options.showsStatusBar);
    renderer_.setFrameBudget(kFrameBudgetSeconds);
}

Shell::~Shell() {
    // The desktop's clipboard goes with SDL's video.
    ui::Pasteboard::setStore(nullptr);
}

int Shell::run() {
    while (runFrame(kIdleFrameSeconds)) {
    }
    return 0;
}

bool Shell::runFrame(double maxWaitSeconds) {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) {
        if (!input_.handle(DisplayScale::toPoints(event, windowScale())) &&
            !handleWindowEvent(event)) {
            quit_ = true;
        }
    }
    if (quit_) {
        return false;
    }
    foundation::RunLoop::main().runOnce(maxWaitSeconds);
    repaintIfNeeded();
    return true;
}

bool Shell::handleWindowEvent(const SDL_Event& event) {
    auto& application = ui::Application::shared();
    if (event.type == SDL_QUIT) {
        application.terminate();
        return false;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != windowId()) {
        return true;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            application.terminate();
            return false;
        case SDL_WINDOWEVENT_MINIMIZED:
            input_.cancelTouch();
            application.enterBackground();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input_.cancelTouch();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            application.enterForeground();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            needsPaint_ = true;
            break;
        default:
            break;
    }
    return true;
}

void Shell::repaintIfNeeded() {
    auto window = ui::Application::shared().keyWindow();
    std::string clock =
        options_.showsStatusBar ? render::StatusBarPainter::timeOfDay() : std::string();
    bool changed = needsPaint_ || ui::View::displayGeneration() != paintedGeneration_ ||
                   clock != paintedClock_;
    if (!window || !changed) {
        return;
    }
    renderer_.renderInto(*window, frame_);
    // Read after painting: layout during the paint moves the generation too.
    paintedGeneration_ = ui::View::displayGeneration();
    paintedClock_ = clock;
    paintedWindow_ = window.get();
    needsPaint_ = false;
    presenter_->present(frame_);
    ++framesPainted_;
    // The caret only moves with something painted anew.
    imeSpot_.update();
}

}  // namespace shell
