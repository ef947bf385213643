#pragma once

#include "ui/Geometry.h"

namespace ui {

class Window;

// Where a turn of the mouse wheel over a window goes. Views that use the wheel themselves (a map
// zooms with it) come first, innermost first. Otherwise it scrolls the nearest scroll view under
// the pointer that can move that way, as a drag passes on to the enclosing scroll view: the wheel
// over a pager that turns sideways scrolls the form around it, and a list at its end leaves the
// wheel to what encloses it.
class WheelRouter {
  public:
    // How far one notch of the wheel moves the content, in points.
    static constexpr double kStep = 40;

    // One turn at `location` (window points) by (dx, dy) notches; dy > 0 is turned away from the
    // person, which shows what lies above, as on a phone pulled down. Answers whether a view
    // used it.
    static bool turn(Window& window, Point location, double dx, double dy);
};

}  // namespace ui
