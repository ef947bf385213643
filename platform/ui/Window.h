#pragma once

#include <memory>
#include <optional>

#include "foundation/ObserverToken.h"
#include "ui/GestureRouter.h"
#include "ui/TapCounter.h"
#include "ui/TouchHold.h"
#include "ui/View.h"

namespace ui {

class Keyboard;
class ViewController;

// The root of a view tree, as big as the screen. Its subviews form two layers: the content (the
// root controller's view, or the view of the controller presented on top of it) and, above it,
// the overlay layer that holds alerts, action sheets, the busy indicator and toasts while they
// are shown. Between the two lies the on-screen keyboard, shown while a text input on this window
// holds the keyboard focus. Touches from the shell or the test driver enter here.
class Window : public View {
  public:
    static std::shared_ptr<Window> create(const Rect& frame);
    std::string className() const override { return "UIWindow"; }

    // Replacing the root takes the old controller's view off the window (its tree is released
    // unless someone else holds it) and fires the disappear and appear callbacks.
    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
    void setRootViewController(std::shared_ptr<ViewController> controller);

    // Shows the window and makes it the application's key window.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    // Puts `incoming` in the content layer where `outgoing` was (or at the top of the content
    // layer), full size, and takes `outgoing` off. Used by root swaps and modal presentation.
    void showContentView(const std::shared_ptr<View>& incoming,
                         const std::shared_ptr<View>& outgoing);

    // The layer above the content; it takes touches only where one of its views is.
    const std::shared_ptr<View>& overlayLayer() const { return overlayLayer_; }
    // Adds `view` on top of every other overlay.
    void addOverlay(const std::shared_ptr<View>& view);

    // The on-screen keyboard: over the content, under the overlays, at the bottom of the window.
    const std::shared_ptr<Keyboard>& keyboard() const { return keyboard_; }
    bool isKeyboardShown() const;
    // Adds `view` above the content but below the overlay layer: a screen's panel on the window
    // (a time picker's panel) that alerts, toasts and the busy indicator still cover.
    void addPanel(const std::shared_ptr<View>& view);

    // One touch sequence, in window coordinates: the view hit at touch-down receives the whole
    // sequence, wherever the touch moves. A new touch-down cancels an unfinished sequence. The
    // window counts taps itself (see TapCounter) unless the device counted them: the mouse's
    // clicks carry the desktop's double-click count. Either count starts again at 1 after a
    // screen transition began. While touches are held, a touch-down and the rest of its sequence
    // do nothing.
    void touchDown(Point location, std::optional<int> deviceTapCount = std::nullopt);
    void touchMove(Point location);
    void touchUp(Point location);
    void cancelTouch();
    // A touch-down and touch-up at one point.
    void tap(Point location);

    // A screen comes or goes. The next tap counts 1, as the taps before it were on another
    // screen; and when the screen slides, no new touch is taken for the length of its slide
    // (TouchHold::kTransitionSeconds on the run loop's clock).
    void screenTransitionBegan(bool animated);
    // The time until touches are taken again; 0 when they are taken now.
    double touchHoldSecondsLeft() const { return touchHold_.secondsLeft(); }

  protected:
    explicit Window(const Rect& frame) : View(frame) {}
    void layoutSubviews() override;

  private:
    // Shows the keyboard that the focused text input asks for while it is on this window.
    void followFocus();

    std::shared_ptr<ViewController> root_;
    std::shared_ptr<View> overlayLayer_;
    std::shared_ptr<Keyboard> keyboard_;
    foundation::ObserverToken focusObservation_;
    std::shared_ptr<View> touchedView_;
    GestureRouter gestures_;
    TapCounter tapCounter_;
    TouchHold touchHold_;
    Point lastTouchLocation_;
    int tapCount_ = 1;
};

}  // namespace ui
