#include "common/CommonFunc.h"
#include "requests/BusyIndicator.h"

namespace common {

// The indicator is the request kit's, so that a screen's own indicator and the one of a request
// busy over the window are the same one.

void CommonFunc::showHUD(bool show) {
    requests::BusyIndicator::showOnWindow(show);
}

void CommonFunc::showHUD_toView(bool show, ui::View& view) {
    requests::BusyIndicator::show(show, &view);
}

void CommonFunc::showHUD_withProgressBar(bool show, bool progressBar) {
    requests::BusyIndicator::showOnWindow(show, progressBar);
}

void CommonFunc::showHUD_toView_withProgressBar(bool show, ui::View* view, bool progressBar) {
    requests::BusyIndicator::show(show, view, progressBar);
}

void CommonFunc::updateHUBProgress(double progress) {
    requests::BusyIndicator::setProgress(progress);
}

}  // namespace common
