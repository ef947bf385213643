/*
 * Builds the window's layers at creation, with the keyboard first and the overlay layer above it,
 * and inserts content views below both. Root swaps fire the appearance callbacks around the view
 * swap, and focus changes show or hide the keyboard. Each touch sequence goes to the view hit at
 * touch-down, with a tap count and a hold after animated transitions.
 */
#include "ui/Window.h"

#include "foundation/RunLoop.h"
#include "ui/Application.h"
#include "ui/FirstResponder.h"
#include "ui/Keyboard.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/ViewController.h"

namespace ui {

namespace {

// The overlay layer covers the window but lets touches through wherever none of its views is,
// so the content stays usable while, say, a toast is shown.
class OverlayLayer : public View {
  public:
    static std::shared_ptr<OverlayLayer> create(const Rect& frame) {
        return std::shared_ptr<OverlayLayer>(new OverlayLayer(frame));
    }
    std::shared_ptr<View> hitTest(Point point) override {
        // The layer itself never counts as hit, so a touch on its empty area falls through to the
        // keyboard and content below.
        auto hit = View::hitTest(point);
        return hit.get() == this ? nullptr : hit;
    }

  private:
    explicit OverlayLayer(const Rect& frame) : View(frame) {}
};

}  // namespace

std::shared_ptr<Window> Window::create(const Rect& frame) {
    std::shared_ptr<Window> window(new Window(frame));
    // The keyboard goes in before the overlay layer, so overlays stay above it; it starts hidden
    // until followFocus finds editing on this window.
    window->keyboard_ = Keyboard::create();
    window->keyboard_->setHidden(true);
    window->addSubview(window->keyboard_);
    window->overlayLayer_ = OverlayLayer::create(window->bounds());
    window->addSubview(window->overlayLayer_);
    // The observer holds the window weakly, so the observation does not keep the window alive.
    std::weak_ptr<Window> weakWindow = window;
    window->focusObservation_ = FirstResponder::observe([weakWindow] {
        if (auto live = weakWindow.lock()) {
            live->followFocus();
        }
    });
    return window;
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    // Setting the current root again fires no callbacks.
    if (controller == root_) {
        return;
    }
    // What covers the screen is the last controller a root presents, or the root itself.
    auto outgoing = root_ ? root_->topPresentedOrSelf() : nullptr;
    auto incoming = controller ? controller->topPresentedOrSelf() : nullptr;
    bool visible = !isHidden();
    // Loading the view first makes viewDidLoad run before viewWillAppear.
    if (incoming) {
        incoming->view();
    }
    // A hidden window fires no callbacks; makeKeyAndVisible fires the appear callbacks once the
    // window is shown.
    if (visible) {
        if (outgoing) {
            outgoing->beginAppearanceTransition(false, false);
        }
        if (incoming) {
            incoming->beginAppearanceTransition(true, false);
        }
    }
    // The outgoing view is passed only when it is loaded, so taking it off never loads it.
    showContentView(incoming ? incoming->view() : nullptr,
                    outgoing && outgoing->isViewLoaded() ? outgoing->view() : nullptr);
    screenTransitionBegan(false);
    // The old root may be released here, but `outgoing` still holds its covering controller for
    // the did-callbacks below.
    root_ = std::move(controller);
    if (visible) {
        if (outgoing) {
            outgoing->endAppearanceTransition();
        }
        if (incoming) {
            incoming->endAppearanceTransition();
        }
    }
}

void Window::makeKeyAndVisible() {
    bool wasHidden = isHidden();
    setHidden(false);
    Application::shared().setKeyWindow(std::static_pointer_cast<Window>(shared_from_this()));
    // Only the change from hidden to shown fires appearance, so calling this again on a shown
    // window fires nothing.
    if (wasHidden && root_) {
        auto shown = root_->topPresentedOrSelf();
        shown->beginAppearanceTransition(true, false);
        shown->endAppearanceTransition();
    }
}

bool Window::isKeyWindow() const {
    return Application::shared().keyWindow().get() == this;
}

void Window::showContentView(const std::shared_ptr<View>& incoming,
                             const std::shared_ptr<View>& outgoing) {
    // `outgoing` is taken off only when it is a direct subview here and not `incoming`; otherwise
    // `incoming` goes just under the keyboard, at the top of the content layer.
    bool outgoingHere = outgoing && outgoing != incoming && outgoing->superview().get() == this;
    if (incoming) {
        incoming->setFrame(bounds());
        if (outgoingHere) {
            insertSubviewBelow(incoming, *outgoing);
        } else {
            insertSubviewBelow(incoming, *keyboard_);
        }
    }
    if (outgoingHere) {
        outgoing->removeFromSuperview();
    }
}

void Window::addOverlay(const std::shared_ptr<View>& view) {
    if (view) {
        overlayLayer_->addSubview(view);
    }
}

void Window::addPanel(const std::shared_ptr<View>& view) {
    // Just under the overlay layer, so a panel also lies above the keyboard.
    if (view) {
        insertSubviewBelow(view, *overlayLayer_);
    }
}

bool Window::isKeyboardShown() const {
    return !keyboard_->isHidden();
}

void Window::followFocus() {
    auto view = FirstResponder::currentView();
    auto responder = FirstResponder::current();
    // Focus on another window, or on a responder that shows no keyboard, hides this window's
    // keyboard.
    bool editingHere = view && responder && view->window() == this && responder->showsKeyboard();
    if (editingHere) {
        keyboard_->configure(responder->keyboardType(), responder->returnKeyType());
    }
    keyboard_->setHidden(!editingHere);
    setNeedsLayout();
}

void Window::layoutSubviews() {
    overlayLayer_->setFrame(bounds());
    Rect b = bounds();
    keyboard_->setFrame({b.minX(), b.maxY() - Keyboard::kHeight, b.width(), Keyboard::kHeight});
    if (root_) {
        auto shown = root_->topPresentedOrSelf();
        // Only the covering controller's view is resized, and only once it is loaded, so layout
        // never loads a view.
        if (shown->isViewLoaded()) {
            shown->view()->setFrame(bounds());
        }
    }
}

void Window::touchDown(Point location, std::optional<int> deviceTapCount) {
    // A touch-down during a hold is dropped before the tap counter or the hit test sees it.
    if (touchHold_.isHolding()) {
        return;
    }
    cancelTouch();
    // The count returned here goes with every Touch of the sequence.
    tapCount_ = tapCounter_.touchDown(location, foundation::RunLoop::main().now(), deviceTapCount);
    layoutIfNeeded();
    touchedView_ = hitTest(location);
    gestures_.touchDown(touchedView_, location);
    lastTouchLocation_ = location;
    if (touchedView_) {
        touchedView_->touchesBegan(Touch{location, tapCount_});
    }
}

void Window::touchMove(Point location) {
    lastTouchLocation_ = location;
    tapCounter_.touchMove(location);
    gestures_.touchMove(location);
    if (auto view = touchedView_) {
        view->touchesMoved(Touch{location, tapCount_});
    }
}

void Window::touchUp(Point location) {
    tapCounter_.touchUp(location, foundation::RunLoop::main().now());
    // touchedView_ is cleared before the view hears of the touch-up, so a callback that starts or
    // cancels a touch does not reach the old view again.
    auto view = std::move(touchedView_);
    touchedView_.reset();
    auto recognizer = gestures_.touchUp(location);
    // A recognizer that cancels touches in the view makes the view get a cancel instead of an end,
    // and the recognizer's action runs only after the view is told.
    if (view && recognizer && recognizer->cancelsTouchesInView()) {
        view->touchesCancelled(Touch{location, tapCount_});
    } else if (view) {
        view->touchesEnded(Touch{location, tapCount_});
    }
    if (recognizer) {
        recognizer->recognize(location);
    }
}

void Window::cancelTouch() {
    tapCounter_.touchCancelled();
    gestures_.cancel();
    auto view = std::move(touchedView_);
    touchedView_.reset();
    if (view) {
        view->touchesCancelled(Touch{lastTouchLocation_, tapCount_});
    }
}

void Window::screenTransitionBegan(bool animated) {
    tapCounter_.startOver();
    if (animated) {
        touchHold_.holdFor(TouchHold::kTransitionSeconds);
    }
}

void Window::tap(Point location) {
    touchDown(location);
    touchUp(location);
}

}  // namespace ui
