/*
 * Builds the chrome shared by the homes: a 40 by 40 menu button in the bar's left slot whose tap
 * runs the edition's session guard and then opens the side-menu container's left menu. The edition
 * given at construction picks which login record the guard uses. The green bar style is applied on
 * every appearance rather than once at load.
 */
#include "home/HomeScreenController.h"

#include "common/Common.h"
#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "ui/Application.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/NavigationItem.h"
#include "ui/SideMenuController.h"
#include "ui/Window.h"

namespace home {

HomeScreenController::HomeScreenController(std::string title, app::Edition edition)
    : edition_(edition) {
    // The title is set at construction, before the view loads.
    setTitle(title);
}

void HomeScreenController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::screenBackground());
    auto menu = ui::Button::create();
    menu->setFrame({0, 0, 40, 40});
    menu->setImage(ui::Image::named("icon_people"));
    menu->setAccessibilityLabel("menu");
    menu->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] { openMenu(); }));
    navigationItem()->setLeftBarButtonItem(ui::BarButtonItem::withCustomView(menu));
}

void HomeScreenController::viewWillAppear(bool /*animated*/) {
    // Restyled on each appearance, not only the first.
    common::ScreenChrome::styleGreenBar(*this);
}

void HomeScreenController::runSessionGuard() const {
    common::Common::lgoutGetLoad(edition_);
}

void HomeScreenController::openMenu() {
    // The guard runs before the container is looked up, so it runs even when no menu opens.
    runSessionGuard();
    auto window = ui::Application::shared().keyWindow();
    auto container =
        window ? std::dynamic_pointer_cast<ui::SideMenuController>(window->rootViewController())
               : nullptr;
    // With no key window, or a root that is not a SideMenuController, the tap opens nothing.
    if (container) {
        container->presentLeftMenuViewController();
    }
}

}  // namespace home
