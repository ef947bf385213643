#pragma once

#include <functional>
#include <memory>

#include "ui/Geometry.h"

namespace ui {

class View;

// Recognises a tap (a touch that goes down and comes up without moving more than a few points)
// on the view it is added to or on any of that view's subviews that does not answer taps
// itself (a control, a text input and a table keep their own). Only the innermost recogniser on the
// way from the touched view to the window takes a tap. By default a recognised tap cancels the
// touch for the touched view, so a table under a tapped header view selects no row.
class TapGestureRecognizer : public std::enable_shared_from_this<TapGestureRecognizer> {
  public:
    using Action = std::function<void(TapGestureRecognizer&)>;

    // How far the finger may move and still tap.
    static constexpr double kMovementSlop = 10;

    static std::shared_ptr<TapGestureRecognizer> create(Action action);

    // The view it is added to; nullptr before it is added or after that view is gone.
    std::shared_ptr<View> view() const { return view_.lock(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

    // Where the last recognised tap was, in the view's bounds coordinates.
    Point locationInView() const { return location_; }

    // Runs the action for a tap at `windowLocation`, as the window does once it has recognised
    // one.
    void recognize(Point windowLocation);

  private:
    friend class View;
    explicit TapGestureRecognizer(Action action) : action_(std::move(action)) {}

    Action action_;
    std::weak_ptr<View> view_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    Point location_;
};

}  // namespace ui
