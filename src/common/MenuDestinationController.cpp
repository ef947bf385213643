/*
 * Gives a screen opened from the side menu its background, back button and green bar, and sends it
 * back to the home stack with the animation chosen at construction; subclasses override back() or
 * call returnHomeOrPop when they can also be pushed.
 */
#include "common/MenuDestinationController.h"

#include "app/HomeNavigation.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "ui/NavigationController.h"

namespace common {

MenuDestinationController::MenuDestinationController(std::string title, bool animatedReturn)
    : animatedReturn_(animatedReturn) {
    setTitle(title);
}

void MenuDestinationController::viewDidLoad() {
    view()->setBackgroundColor(Theme::screenBackground());
    // The button calls the virtual back(), so a subclass's override decides what a tap does.
    ScreenChrome::installBackButton(*this, whileAlive([this] { back(); }));
}

void MenuDestinationController::viewWillAppear(bool /*animated*/) {
    // Restyled on every appearance; with no navigation stack nothing happens.
    ScreenChrome::styleGreenBar(*this);
}

void MenuDestinationController::back() {
    returnHome();
}

void MenuDestinationController::returnHome() {
    app::HomeNavigation::returnHome(*this, animatedReturn_);
}

void MenuDestinationController::returnHomeOrPop(bool openedFromMenu) {
    if (openedFromMenu) {
        returnHome();
    } else if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace common
