#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/ControlState.h"
#include "ui/View.h"

namespace ui {

// The base of controls: enabled, selected and highlighted state, target-actions per event, and
// touch tracking. A touch that begins on the control and ends within a margin of slop around it
// is a tap (TouchUpInside); a disabled control lets its touches pass to the view behind it. A touch
// that drags along a way an enclosing scroll view can move is handed to it, as on the phone, so a
// list or form whose rows are buttons still scrolls under the finger.
class Control : public View {
  public:
    using Action = std::function<void(Control&)>;
    using ActionHandle = std::uint64_t;

    // The distance outside the bounds within which a lifted finger still counts as inside.
    static constexpr double kTouchSlop = 70;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    ControlState state() const;

    // Actions run in the order they were added. The handle removes one again.
    ActionHandle addTarget(ControlEvent event, Action action);
    void removeTarget(ActionHandle handle);
    void removeAllTargets();
    // Runs the actions of `event`. An action may remove targets or the control itself.
    void sendActions(ControlEvent event);

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;

  protected:
    explicit Control(const Rect& frame);

    // A tracked touch was lifted inside (with slop); `location` is in bounds coordinates. The
    // default sends TouchUpInside.
    virtual void touchUpInside(Point location);
    // Enabled, selected or highlighted changed; subclasses refresh what depends on the state.
    virtual void stateDidChange() {}

  private:
    struct Target {
        ActionHandle handle;
        ControlEvent event;
        Action action;
    };

    bool isWithinSlop(Point location) const;
    // Whether this finger move is a drag that a scroll view around the control would follow.
    bool dragBelongsToScrollView(const Touch& touch) const;
    void handOnToScrollView(const Touch& touch);

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    Touch touchDown_;
    std::vector<Target> targets_;
    ActionHandle nextHandle_ = 1;
};

}  // namespace ui
