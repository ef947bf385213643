#include "requests/BusyIndicator.h"

#include <memory>

#include "ui/Application.h"
#include "ui/ProgressHUD.h"
#include "ui/Window.h"

namespace requests {

namespace {

constexpr const char* kLabel = "Loading";

// The one busy indicator of the process, made on first use and kept to the end of the run.
std::shared_ptr<ui::ProgressHUD>& sharedIndicator() {
    static std::shared_ptr<ui::ProgressHUD> indicator;
    return indicator;
}

// Puts the indicator on top of `view`; on a window that is the overlay layer above the screens.
void putOnTop(const std::shared_ptr<ui::ProgressHUD>& indicator, ui::View& view) {
    if (auto* window = dynamic_cast<ui::Window*>(&view)) {
        window->addOverlay(indicator);
    } else {
        view.addSubview(indicator);
    }
}

}  // namespace

void BusyIndicator::show(bool shown, ui::View* view, bool progressBar) {
    if (view == nullptr) {
        return;
    }
    auto& indicator = sharedIndicator();
    if (!indicator) {
        indicator = ui::ProgressHUD::create();
        indicator->setFrame(view->bounds());
    }
    if (!shown) {
        indicator->hide(false);
        return;
    }
    indicator->setMode(progressBar ? ui::ProgressHUD::Mode::Determinate
                                   : ui::ProgressHUD::Mode::Indeterminate);
    indicator->setLabelText(kLabel);
    indicator->setProgress(0);
    putOnTop(indicator, *view);
    indicator->show(false);
}

void BusyIndicator::showOnWindow(bool shown, bool progressBar) {
    show(shown, ui::Application::shared().keyWindow().get(), progressBar);
}

void BusyIndicator::setProgress(double progress) {
    if (auto& indicator = sharedIndicator()) {
        indicator->setProgress(progress);
    }
}

}  // namespace requests
