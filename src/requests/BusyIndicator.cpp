#include "requests/BusyIndicator.h"

#include <memory>
#include <utility>

#include "ui/Application.h"
#include "ui/ProgressHUD.h"
#include "ui/Window.h"

namespace requests {

// The one indicator of the process and who keeps it up. Holds share it, so that a hold that
// outlives everything else (a request dropped at exit) still finds it.
struct BusyIndicator::Hold::State {
    std::shared_ptr<ui::ProgressHUD> indicator;
    int holds = 0;
    bool shownByHand = false;

    bool wanted() const { return holds > 0 || shownByHand; }
};

namespace {

constexpr const char* kLabel = "Loading";

const std::shared_ptr<BusyIndicator::Hold::State>& sharedState() {
    static const auto state = std::make_shared<BusyIndicator::Hold::State>();
    return state;
}

// Puts the indicator on top of `view`; on a window that is the overlay layer above the screens.
void putOnTop(const std::shared_ptr<ui::ProgressHUD>& indicator, ui::View& view) {
    if (auto* window = dynamic_cast<ui::Window*>(&view)) {
        window->addOverlay(indicator);
    } else {
        view.addSubview(indicator);
    }
}

// Shows the indicator, made on first use, anew on top of `view`, from no progress.
void raise(BusyIndicator::Hold::State& state, ui::View& view, bool progressBar) {
    if (!state.indicator) {
        state.indicator = ui::ProgressHUD::create();
        state.indicator->setFrame(view.bounds());
    }
    state.indicator->setMode(progressBar ? ui::ProgressHUD::Mode::Determinate
                                         : ui::ProgressHUD::Mode::Indeterminate);
    state.indicator->setLabelText(kLabel);
    state.indicator->setProgress(0);
    putOnTop(state.indicator, view);
    state.indicator->show(false);
}

// Hides the indicator once nobody wants it up any more.
void lowerIfUnwanted(BusyIndicator::Hold::State& state) {
    if (state.indicator && !state.wanted()) {
        state.indicator->hide(false);
    }
}

}  // namespace

BusyIndicator::Hold::Hold(std::shared_ptr<State> state) : state_(std::move(state)) {}

BusyIndicator::Hold::Hold(Hold&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

BusyIndicator::Hold& BusyIndicator::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        state_ = std::exchange(other.state_, nullptr);
    }
    return *this;
}

BusyIndicator::Hold::~Hold() {
    release();
}

void BusyIndicator::Hold::release() {
    if (auto state = std::exchange(state_, nullptr)) {
        --state->holds;
        lowerIfUnwanted(*state);
    }
}

BusyIndicator::Hold BusyIndicator::hold() {
    auto window = ui::Application::shared().keyWindow();
    if (!window) {
        return Hold(nullptr);
    }
    const auto& state = sharedState();
    ++state->holds;
    raise(*state, *window, false);
    return Hold(state);
}

void BusyIndicator::show(bool shown, ui::View* view, bool progressBar) {
    if (view == nullptr) {
        return;
    }
    auto& state = *sharedState();
    state.shownByHand = shown;
    if (shown) {
        raise(state, *view, progressBar);
    } else {
        lowerIfUnwanted(state);
    }
}

void BusyIndicator::showOnWindow(bool shown, bool progressBar) {
    show(shown, ui::Application::shared().keyWindow().get(), progressBar);
}

void BusyIndicator::setProgress(double progress) {
    if (const auto& indicator = sharedState()->indicator) {
        indicator->setProgress(progress);
    }
}

}  // namespace requests
