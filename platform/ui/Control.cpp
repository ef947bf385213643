/*
 * Implements the control base: three state flags, a target list run per event, and touch tracking
 * that turns a finger lifted within slop into TouchUpInside. A touch is tracked only while the
 * control is enabled, and an untracked touch goes on to View's handlers. While tracking, a move
 * past the scroll view's drag threshold along a direction an enclosing scroll view can move is
 * handed to the view chain, starting again from the stored touch-down.
 */
#include "ui/Control.h"

#include <algorithm>
#include <cmath>

#include "ui/ScrollView.h"

namespace ui {

Control::Control(const Rect& frame) : View(frame) {}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    // Disabling ends any tracked touch, so a later move or lift of that finger is passed on to
    // View and cannot fire an action.
    if (!enabled) {
        tracking_ = false;
        highlighted_ = false;
    }
    stateDidChange();
    setNeedsDisplay();
}

void Control::setSelected(bool selected) {
    if (selected == selected_) {
        return;
    }
    selected_ = selected;
    stateDidChange();
    setNeedsDisplay();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    stateDidChange();
    setNeedsDisplay();
}

ControlState Control::state() const {
    // Bits are combined, so a disabled, selected control reports Disabled | Selected, and
    // per-state lookups use that whole set.
    ControlState state = ControlState::Normal;
    if (highlighted_) {
        state = state | ControlState::Highlighted;
    }
    if (!enabled_) {
        state = state | ControlState::Disabled;
    }
    if (selected_) {
        state = state | ControlState::Selected;
    }
    return state;
}

Control::ActionHandle Control::addTarget(ControlEvent event, Action action) {
    // The handle is consumed even for an empty action, which is not stored, so removing that
    // handle finds nothing.
    ActionHandle handle = nextHandle_++;
    if (action) {
        targets_.push_back({handle, event, std::move(action)});
    }
    return handle;
}

void Control::removeTarget(ActionHandle handle) {
    std::erase_if(targets_, [handle](const Target& target) { return target.handle == handle; });
}

void Control::removeAllTargets() {
    targets_.clear();
}

void Control::sendActions(ControlEvent event) {
    // An action may drop the last owner of this control or change the targets; keep both alive
    // and walk a copy.
    auto keepAlive = weak_from_this().lock();
    std::vector<Action> actions;
    for (const auto& target : targets_) {
        if (target.event == event) {
            actions.push_back(target.action);
        }
    }
    for (auto& action : actions) {
        action(*this);
    }
}

// With kTouchSlop at 70, bounds 100 wide starting at x 0 accept a lift from about x -70 to x 170.
bool Control::isWithinSlop(Point location) const {
    return bounds().insetBy(-kTouchSlop, -kTouchSlop).contains(location);
}

void Control::touchesBegan(const Touch& touch) {
    if (!enabled_) {
        View::touchesBegan(touch);
        return;
    }
    tracking_ = true;
    touchDown_ = touch;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const Touch& touch) {
    if (!tracking_) {
        View::touchesMoved(touch);
        return;
    }
    if (dragBelongsToScrollView(touch)) {
        handOnToScrollView(touch);
        return;
    }
    // The highlight follows the finger in and out of the slop area without ending tracking.
    setHighlighted(isWithinSlop(convertFromWindow(touch.windowLocation)));
}

bool Control::dragBelongsToScrollView(const Touch& touch) const {
    Point moved{touch.windowLocation.x - touchDown_.windowLocation.x,
                touch.windowLocation.y - touchDown_.windowLocation.y};
    // Moves no farther from the touch-down, in straight-line distance, than the scroll view's drag
    // threshold stay with the control.
    if (std::hypot(moved.x, moved.y) <= ScrollView::kDragThreshold) {
        return false;
    }
    // Every ancestor is checked, so a scroll view further out can take the drag when a nearer one
    // cannot move that way.
    for (auto view = superview(); view; view = view->superview()) {
        auto scrollView = std::dynamic_pointer_cast<ScrollView>(view);
        if (scrollView && scrollView->isScrollEnabled() && scrollView->canScrollAlong(moved)) {
            return true;
        }
    }
    return false;
}

// The control lets go of the touch, and the views around it get it from its start, so the
// scroll view drags from where the finger first came down.
void Control::handOnToScrollView(const Touch& touch) {
    tracking_ = false;
    setHighlighted(false);
    View::touchesBegan(touchDown_);
    View::touchesMoved(touch);
}

void Control::touchesEnded(const Touch& touch) {
    if (!tracking_) {
        View::touchesEnded(touch);
        return;
    }
    tracking_ = false;
    setHighlighted(false);
    Point location = convertFromWindow(touch.windowLocation);
    // A lift outside the slop only clears the highlight; no action is sent.
    if (isWithinSlop(location)) {
        touchUpInside(location);
    }
}

void Control::touchesCancelled(const Touch& touch) {
    if (!tracking_) {
        View::touchesCancelled(touch);
        return;
    }
    tracking_ = false;
    setHighlighted(false);
}

void Control::touchUpInside(Point) {
    sendActions(ControlEvent::TouchUpInside);
}

}  // namespace ui
