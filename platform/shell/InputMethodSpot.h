#pragma once

#include <optional>

#include "ui/Geometry.h"

namespace shell {

// Tells the desktop's input method where the caret of the focused field is, so that its window
// of candidates opens beside the text being composed rather than anywhere on the screen.
class InputMethodSpot {
  public:
    explicit InputMethodSpot(double scale) : scale_(scale) {}

    // Looks at the focus holder's caret and tells the input method when it has moved.
    void update();

    // The caret last told, in window points; none while no field shows one.
    const std::optional<ui::Rect>& spot() const { return spot_; }

  private:
    double scale_;
    std::optional<ui::Rect> spot_;
};

}  // namespace shell
