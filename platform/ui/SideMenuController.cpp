/*
 * Keeps a content controller and an optional left menu as children and moves their views as the
 * menu opens and closes. create adopts both as children; loadView builds the shield button whose
 * tap hides the menu, adds the content view and then applies the current menu state, so a menu
 * presented before the view loaded appears at load. Presenting and hiding flip menuVisible_ first
 * and touch views only once the view is loaded, wrapping the change in the menu's appearance
 * callbacks while the view is on a window. layoutChildren derives every frame from menuVisible_
 * and the bounds.
 */
#include "ui/SideMenuController.h"

namespace ui {

std::shared_ptr<SideMenuController> SideMenuController::create(
    std::shared_ptr<ViewController> content, std::shared_ptr<ViewController> leftMenu) {
    // The same controller passed for both roles stays the content and the container gets no menu;
    // two null pointers compare equal but are kept out by the first test.
    if (content && content == leftMenu) {
        leftMenu.reset();  // one controller cannot be in two places
    }
    auto container = make<SideMenuController>(std::move(content), std::move(leftMenu));
    // A null entry, such as a missing menu, is skipped.
    for (const auto& child : {container->content_, container->menu_}) {
        if (child) {
            container->addChild(child);
        }
    }
    return container;
}

SideMenuController::SideMenuController(std::shared_ptr<ViewController> content,
                                       std::shared_ptr<ViewController> leftMenu)
    : content_(std::move(content)), menu_(std::move(leftMenu)) {}

void SideMenuController::loadView() {
    ViewController::loadView();
    contentShield_ = Button::create(ButtonType::Custom);
    // The shield is owned by this controller, so the handler holds it weakly; once the controller
    // is gone a tap does nothing.
    contentShield_->addTarget(
        ControlEvent::TouchUpInside,
        [weak = std::weak_ptr<ViewController>(shared_from_this())](Control&) {
            if (auto self = std::static_pointer_cast<SideMenuController>(weak.lock())) {
                self->hideMenuViewController();
            }
        });
    if (content_) {
        view()->addSubview(content_->view());
    }
    // Applies a visibility set before the view loaded; when hidden, removing the not yet added
    // shield does nothing.
    showMenuView(menuVisible_);
    layoutChildren();
}

void SideMenuController::viewDidLayoutSubviews() {
    layoutChildren();
}

void SideMenuController::setContentViewController(std::shared_ptr<ViewController> controller,
                                                  bool animated) {
    // A null controller, the current content and the menu are refused, so one controller never
    // fills both roles.
    if (!controller || controller == content_ || controller == menu_) {
        return;
    }
    // The old content is kept to receive its disappearance callbacks and is detached from this
    // container only at the end.
    auto old = std::move(content_);
    content_ = controller;
    addChild(controller);
    if (isViewLoaded()) {
        bool onScreen = isViewOnWindow();
        const auto& incoming = controller->view();
        // Callbacks fire only on a window: both begins before the views swap and both ends after,
        // so each side sees the whole change.
        if (onScreen) {
            if (old) {
                old->beginAppearanceTransition(false, animated);
            }
            controller->beginAppearanceTransition(true, animated);
        }
        if (old && old->isViewLoaded()) {
            old->view()->removeFromSuperview();
        }
        // Inserted below the shield, so while the menu is visible the shield still takes the taps
        // over the new content.
        view()->insertSubviewBelow(incoming, *contentShield_);
        layoutChildren();
        // Starts the screen transition with the same animated flag; per the class comment the
        // window ignores taps while it plays.
        screenTransitionBegan(animated);
        if (onScreen) {
            if (old) {
                old->endAppearanceTransition();
            }
            controller->endAppearanceTransition();
        }
    }
    // Detached only while still a child of this container, so a parent that took it over meanwhile
    // keeps it.
    if (old && old->parent().get() == this) {
        old->removeFromParent();
    }
}

void SideMenuController::presentLeftMenuViewController() {
    if (menuVisible_ || !menu_) {
        return;
    }
    // The flag changes first; with no view yet, loadView shows the menu through
    // showMenuView(menuVisible_).
    menuVisible_ = true;
    if (!isViewLoaded()) {
        return;  // shown when the view loads
    }
    bool onScreen = isViewOnWindow();
    if (onScreen) {
        menu_->beginAppearanceTransition(true, true);
    }
    showMenuView(true);
    layoutChildren();
    screenTransitionBegan(true);
    if (onScreen) {
        menu_->endAppearanceTransition();
    }
}

void SideMenuController::hideMenuViewController() {
    if (!menuVisible_) {
        return;
    }
    // With no view loaded only the flag changes, and loadView will keep the menu hidden.
    menuVisible_ = false;
    if (!isViewLoaded()) {
        return;
    }
    bool onScreen = isViewOnWindow();
    if (onScreen) {
        menu_->beginAppearanceTransition(false, true);
    }
    showMenuView(false);
    layoutChildren();
    screenTransitionBegan(true);
    if (onScreen) {
        menu_->endAppearanceTransition();
    }
}

void SideMenuController::showMenuView(bool shown) {
    if (shown && menu_) {
        // Index 0 puts the menu behind the content view; the shield is added last so it lies on
        // top of everything.
        view()->insertSubview(menu_->view(), 0);
        view()->addSubview(contentShield_);
    } else {
        // The menu view is only removed if already loaded, so hiding never forces it to load.
        if (menu_ && menu_->isViewLoaded()) {
            menu_->view()->removeFromSuperview();
        }
        contentShield_->removeFromSuperview();
    }
}

void SideMenuController::layoutChildren() {
    // Frames use a zero origin so children sit at the container's own origin. Example: 375 by 667
    // with the menu visible gives the content x 260 to 635, leaving 115 points of it on screen
    // under the shield.
    Rect bounds{{0, 0}, view()->bounds().size};
    Rect contentFrame = menuVisible_ ? bounds.offsetBy(kMenuRevealWidth, 0) : bounds;
    if (menuVisible_ && menu_) {
        menu_->view()->setFrame(bounds);
    }
    if (content_ && content_->isViewLoaded()) {
        content_->view()->setFrame(contentFrame);
    }
    // The shield always follows the content frame, so it covers exactly the part of the content
    // still in view.
    contentShield_->setFrame(contentFrame);
}

}  // namespace ui
