#pragma once

#include <optional>

#include "ui/Geometry.h"

namespace ui {

// Counts taps as the phone does: a touch that goes down soon after the previous tap ended, and
// close to where it ended, carries the next count (2 for a double tap, then 3). A touch that
// moves away from where it went down is no tap, so the one after it starts again at 1. A device
// that counts its own taps (the mouse, by the desktop's double-click time) gives its count, which
// is taken instead. Either way, the count starts again at 1 on the first touch after a screen
// came or went, since the taps before it were on another screen; a device's run goes on from
// there (its third click is the second on the new screen). Times are in seconds on whatever
// clock the caller reads (the run loop's, so tests can move it).
class TapCounter {
  public:
    // The longest pause between one tap's end and the next one's start that still counts on.
    static constexpr double kMaximumInterval = 0.35;
    // How far apart, in points, two taps of one sequence may be.
    static constexpr double kMaximumDistance = 45;

    // A touch goes down; answers the tap count it carries.
    int touchDown(Point location, double now, std::optional<int> deviceCount = std::nullopt);
    void touchMove(Point location);
    void touchUp(Point location, double now);
    // The touch went away unfinished: it counts as no tap.
    void touchCancelled();
    // A screen comes or goes: the next touch starts the count again, whatever the device counts,
    // even when the touch under way when the screen changed ends as a tap.
    void startOver();

  private:
    // A device counts its run of taps on, across a screen's change: the taps it counted before
    // the change are not this screen's.
    int countOnThisScreen(int deviceCount);

    bool tracking_ = false;
    bool movedAway_ = false;
    bool startsOver_ = false;
    Point down_;
    int count_ = 0;
    // Where and when the last tap ended, while `count_` > 0.
    Point lastTapEnd_;
    double lastTapTime_ = 0;
    // How many taps of the device's present run came before the screen changed.
    int deviceTapsBefore_ = 0;
};

}  // namespace ui
