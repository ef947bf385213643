#include "common/MenuDestinationController.h"

#include "app/HomeNavigation.h"
#include "common/ScreenChrome.h"

namespace common {

MenuDestinationController::MenuDestinationController(std::string title, bool animatedReturn)
    : animatedReturn_(animatedReturn) {
    setTitle(title);
}

void MenuDestinationController::viewDidLoad() {
    view()->setBackgroundColor(ui::Color::rgb(241, 241, 241));
    std::weak_ptr<ui::ViewController> weakSelf = shared_from_this();
    ScreenChrome::installBackButton(*this, [this, weakSelf] {
        if (weakSelf.lock()) {
            back();
        }
    });
}

void MenuDestinationController::viewWillAppear(bool /*animated*/) {
    ScreenChrome::styleGreenBar(*this);
}

void MenuDestinationController::back() {
    returnHome();
}

void MenuDestinationController::returnHome() {
    app::HomeNavigation::returnHome(*this, animatedReturn_);
}

}  // namespace common
