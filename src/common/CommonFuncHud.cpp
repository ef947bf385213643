#include "common/CommonFunc.h"
#include "ui/Application.h"
#include "ui/ProgressHUD.h"
#include "ui/Window.h"

namespace common {

namespace {

constexpr const char* kLabel = "Loading";

// The one busy indicator of the process, made on first use and kept to the end of the run.
std::shared_ptr<ui::ProgressHUD>& sharedIndicator() {
    static std::shared_ptr<ui::ProgressHUD> indicator;
    return indicator;
}

ui::View* applicationWindow() {
    return ui::Application::shared().keyWindow().get();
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

void CommonFunc::showHUD(bool show) {
    showHUD_toView_withProgressBar(show, applicationWindow(), false);
}

void CommonFunc::showHUD_toView(bool show, ui::View& view) {
    showHUD_toView_withProgressBar(show, &view, false);
}

void CommonFunc::showHUD_withProgressBar(bool show, bool progressBar) {
    showHUD_toView_withProgressBar(show, applicationWindow(), progressBar);
}

void CommonFunc::showHUD_toView_withProgressBar(bool show, ui::View* view, bool progressBar) {
    if (view == nullptr) {
        return;
    }
    auto& indicator = sharedIndicator();
    if (!indicator) {
        indicator = ui::ProgressHUD::create();
        indicator->setFrame(view->bounds());
    }
    if (!show) {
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

void CommonFunc::updateHUBProgress(double progress) {
    if (auto& indicator = sharedIndicator()) {
        indicator->setProgress(progress);
    }
}

}  // namespace common
