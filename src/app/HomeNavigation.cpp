/*
 * Swaps the side-menu container's content between a destination wrapped in a new navigation
 * controller and the login screen's stored home stack, and hides the menu after each swap.
 */
#include "app/HomeNavigation.h"

#include "app/AppDelegate.h"
#include "foundation/Log.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"

namespace app {

void HomeNavigation::openFromMenu(const ui::ViewController& menu,
                                  std::shared_ptr<ui::ViewController> destination) {
    auto container = menu.sideMenuController();
    // With no container above the menu, or no destination, nothing changes.
    if (!container || !destination) {
        return;
    }
    container->setContentViewController(ui::NavigationController::create(std::move(destination)),
                                        true);
    container->hideMenuViewController();
}

void HomeNavigation::returnHome(const ui::ViewController& from, bool animated) {
    auto container = from.sideMenuController();
    auto delegate = AppDelegate::shared();
    // The home stack is the nav of the login screen registered on the delegate; it is reused as it
    // stands, not rebuilt.
    auto home = delegate && delegate->loginview ? delegate->loginview->nav : nullptr;
    if (!container || !home) {
        // Only reachable if a destination was shown outside a session; staying put loses nothing.
        foundation::Log::write("no home navigation stack to return to");
        return;
    }
    container->setContentViewController(home, animated);
    container->hideMenuViewController();
}

}  // namespace app
