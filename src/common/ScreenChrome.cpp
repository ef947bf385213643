/*
 * Applies the shared bar look and puts custom buttons into a controller's navigation item. The
 * back-button helpers both go through installBackButton, which wires the action to
 * touch-up-inside; installPopBackButton supplies an action that pops the screen. styleGreenBar for
 * a controller forwards to the bar overload.
 */
#include "common/ScreenChrome.h"

#include "common/Common.h"
#include "common/Theme.h"
#include "ui/BarButtonItem.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"

namespace common {

void ScreenChrome::styleGreenBar(ui::NavigationBar& bar) {
    bar.setBarTintColor(Theme::green());
    bar.setTranslucent(false);
    bar.setTintColor(ui::Color::white());
    bar.setTitleTextAttributes({ui::Color::white(), Theme::barTitleFont()});
}

void ScreenChrome::styleGreenBar(const ui::ViewController& controller) {
    if (auto navigation = controller.navigationController()) {
        styleGreenBar(*navigation->navigationBar());
    }
}

std::shared_ptr<ui::Button> ScreenChrome::installBackButton(ui::ViewController& controller,
                                                            std::function<void()> action) {
    auto button = ui::Button::create();
    button->setFrame({0, 0, 30, 30});
    button->setImage(ui::Image::named("back"));
    button->setAccessibilityLabel("back");
    // An empty action leaves a button that does nothing when tapped.
    button->addTarget(ui::ControlEvent::TouchUpInside, [action = std::move(action)](ui::Control&) {
        if (action) {
            action();
        }
    });
    controller.navigationItem()->setLeftBarButtonItem(ui::BarButtonItem::withCustomView(button));
    return button;
}

std::shared_ptr<ui::Button> ScreenChrome::installPopBackButton(ui::ViewController& controller,
                                                               bool animated) {
    // Holds the controller weakly, so the button does not keep its own screen alive and a tap
    // after the screen is gone does nothing.
    return installBackButton(controller, [weak = controller.weak_from_this(), animated] {
        auto screen = weak.lock();
        // A screen that is no longer in a navigation stack also ignores the tap.
        if (auto navigation = screen ? screen->navigationController() : nullptr) {
            navigation->pop(animated);
        }
    });
}

std::shared_ptr<ui::Button> ScreenChrome::installRightTextButton(ui::ViewController& controller,
                                                                 const std::string& title,
                                                                 std::function<void()> action) {
    auto button = ui::Button::create();
    button->setFrame({0, 0, 50, 50});
    button->setTitle(title);
    button->setTitleColor(ui::Color::white());
    button->addTarget(ui::ControlEvent::TouchUpInside, [action = std::move(action)](ui::Control&) {
        if (action) {
            action();
        }
    });
    controller.navigationItem()->setRightBarButtonItem(ui::BarButtonItem::withCustomView(button));
    return button;
}

}  // namespace common
