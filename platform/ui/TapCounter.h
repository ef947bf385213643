#pragma once

#include "ui/Geometry.h"

namespace ui {

// Counts taps as the phone does: a touch that goes down soon after the previous tap ended, and
// close to where it ended, carries the next count (2 for a double tap, then 3). A touch that
// moves away from where it went down is no tap, so the one after it starts again at 1. Times are
// in seconds on whatever clock the caller reads (the run loop's, so tests can move it).
class TapCounter {
  public:
    // The longest pause between one tap's end and the next one's start that still counts on.
    static constexpr double kMaximumInterval = 0.35;
    // How far apart, in points, two taps of one sequence may be.
    static constexpr double kMaximumDistance = 45;

    // A touch goes down; answers the tap count it carries.
    int touchDown(Point location, double now);
    void touchMove(Point location);
    void touchUp(Point location, double now);
    // The touch went away unfinished: it counts as no tap.
    void touchCancelled();

  private:
    bool tracking_ = false;
    bool movedAway_ = false;
    Point down_;
    int count_ = 0;
    // Where and when the last tap ended, while `count_` > 0.
    Point lastTapEnd_;
    double lastTapTime_ = 0;
};

}  // namespace ui
