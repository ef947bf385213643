/*
 * Keeps a stack of child controllers, mirrors their navigation items onto one bar, and shows only
 * the top controller's view. Push, pop, popTo and setViewControllers first edit stack_, then call
 * transition, and some then call release. transition updates the bar's items, swaps the top view
 * and wraps the swap in the begin and end appearance calls. release then detaches the controllers
 * that left. loadView adds the bar and wires its back button to pop(true). layoutContent places
 * the bar under the status bar and sizes the top view, whether after a layout pass, a change of
 * top view or a change in the bar's visibility.
 */
#include "ui/NavigationController.h"

#include <algorithm>

#include "foundation/Log.h"
#include "ui/NavigationItem.h"

namespace ui {

namespace {

bool contains(const NavigationController::Stack& stack,
              const std::shared_ptr<ViewController>& controller) {
    return std::find(stack.begin(), stack.end(), controller) != stack.end();
}

}  // namespace

std::shared_ptr<NavigationController> NavigationController::create(
    std::shared_ptr<ViewController> root) {
    auto navigation = make<NavigationController>();
    if (root) {
        // A null root leaves the stack empty.
        navigation->setViewControllers({std::move(root)}, false);
    }
    return navigation;
}

NavigationController::NavigationController() : bar_(NavigationBar::create()) {}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

void NavigationController::push(std::shared_ptr<ViewController> controller, bool animated) {
    // Null, this controller itself, a controller already on the stack and any navigation
    // controller are all refused. The call logs a line and does nothing else.
    if (!controller || controller.get() == this || contains(stack_, controller) ||
        std::dynamic_pointer_cast<NavigationController>(controller)) {
        foundation::Log::write("NavigationController: this controller cannot be pushed");
        return;
    }
    // The old top is read before the push so the transition knows what it leaves.
    auto from = topViewController();
    stack_.push_back(controller);
    addChild(controller);
    transition(from, controller, animated);
}

std::shared_ptr<ViewController> NavigationController::pop(bool animated) {
    if (stack_.size() < 2) {
        return nullptr;
    }
    // A pop is popTo the second controller from the top. The last one popped is the former top.
    auto popped = popTo(stack_[stack_.size() - 2], animated);
    return popped.empty() ? nullptr : popped.back();
}

NavigationController::Stack NavigationController::popToRoot(bool animated) {
    if (stack_.empty()) {
        return {};
    }
    return popTo(stack_.front(), animated);
}

NavigationController::Stack NavigationController::popTo(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    // `controller` may be an element of the stack itself, and the screens' appearance callbacks
    // may replace the stack: hold the screen by a copy of our own.
    const auto destination = controller;
    auto it = std::find(stack_.begin(), stack_.end(), destination);
    // A controller that is missing or already on top leaves the stack and the screen unchanged.
    if (it == stack_.end() || it + 1 == stack_.end()) {
        return {};
    }
    // Example: with [A, B, C, D], popTo(B) pops [C, D], leaves [A, B] and transitions from D to B.
    Stack popped(it + 1, stack_.end());
    stack_.erase(it + 1, stack_.end());
    transition(popped.back(), destination, animated);
    // Release happens after the transition, so the outgoing controllers are still children during
    // their disappearance callbacks.
    release(popped);
    return popped;
}

void NavigationController::setViewControllers(Stack controllers, bool animated) {
    Stack fresh;
    for (auto& controller : controllers) {
        // Nulls, this controller and repeats are dropped, keeping the first of each. For example,
        // [A, null, A, B] becomes [A, B].
        if (controller && controller.get() != this && !contains(fresh, controller)) {
            fresh.push_back(std::move(controller));
        }
    }
    auto from = topViewController();
    Stack leaving;
    for (const auto& old : stack_) {
        // Only old controllers that are missing from the new stack are released. Controllers that
        // are kept stay children.
        if (!contains(fresh, old)) {
            leaving.push_back(old);
        }
    }
    stack_ = std::move(fresh);
    for (const auto& controller : stack_) {
        addChild(controller);
    }
    transition(from, topViewController(), animated);
    release(leaving);
}

void NavigationController::release(const Stack& leaving) {
    for (const auto& controller : leaving) {
        // A controller that a callback already moved to another parent is not detached from it.
        if (controller->parent().get() == this) {
            controller->removeFromParent();
        }
    }
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, bool animated) {
    lastTransitionAnimated_ = animated;
    // The bar's items are refreshed even when no view is loaded or the top did not change.
    showItemsOnBar();
    if (!isViewLoaded() || from == to) {
        return;
    }
    if (to) {
        to->view();
    }
    // Read once, so the begin and end calls either both happen or both do not.
    bool onScreen = isViewOnWindow();
    if (onScreen) {
        if (from) {
            from->beginAppearanceTransition(false, animated);
        }
        if (to) {
            to->beginAppearanceTransition(true, animated);
        }
    }
    if (from && from->isViewLoaded()) {
        // Only a view that is already loaded is removed. Asking an unloaded controller for its
        // view here would load it for nothing.
        from->view()->removeFromSuperview();
    }
    installTopView();
    screenTransitionBegan(animated);
    if (onScreen) {
        if (from) {
            from->endAppearanceTransition();
        }
        if (to) {
            to->endAppearanceTransition();
        }
    }
}

void NavigationController::loadView() {
    ViewController::loadView();
    view()->addSubview(bar_);
    // The capture is weak because the bar is owned by this controller.
    bar_->setBackAction([weak = std::weak_ptr<ViewController>(shared_from_this())] {
        if (auto self = std::static_pointer_cast<NavigationController>(weak.lock())) {
            self->pop(true);
        }
    });
    installTopView();
}

void NavigationController::viewDidLayoutSubviews() {
    layoutContent();
}

void NavigationController::installTopView() {
    if (auto top = topViewController()) {
        // The top view goes below the bar, so a translucent bar draws over the content.
        view()->insertSubviewBelow(top->view(), *bar_);
    }
    layoutContent();
}

void NavigationController::layoutContent() {
    if (!isViewLoaded()) {
        return;
    }
    Rect bounds = view()->bounds();
    // The bar sits at y 20, 44 high, and its bottom is at 64.
    bar_->setFrame({0, NavigationBar::kStatusBarHeight, bounds.width(), NavigationBar::kHeight});
    auto top = topViewController();
    if (!top || !top->isViewLoaded()) {
        return;
    }
    // An opaque bar pushes the content below itself; a translucent or hidden one lies over it.
    double contentTop = bar_->isHidden() || bar_->isTranslucent() ? 0 : bar_->frame().maxY();
    // Example: an opaque bar on a 480-high view gives content from 64 down, 416 high. A hidden or
    // translucent bar gives the full 480.
    top->view()->setFrame(
        {0, contentTop, bounds.width(), std::max(0.0, bounds.height() - contentTop)});
}

void NavigationController::showItemsOnBar() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    items.reserve(stack_.size());
    for (const auto& controller : stack_) {
        items.push_back(controller->navigationItem());
    }
    bar_->setItems(std::move(items));
}

void NavigationController::setNavigationBarHidden(bool hidden, bool /*animated*/) {
    // A call that changes nothing causes no relayout.
    if (hidden == bar_->isHidden()) {
        return;
    }
    bar_->setHidden(hidden);
    layoutContent();
}

}  // namespace ui
