/*
 * Follows one touch at a time from down to up or cancel and gives each new touch its tap count.
 * The count continues when the touch is near in time and place to the last tap's end. When the
 * device supplies a count, the count is that number less the device taps from before the last
 * startOver(). A touch that moves past the slop or is cancelled resets the count to 0, so the next
 * touch starts at 1.
 */
#include "ui/TapCounter.h"

#include <cmath>

#include "ui/TapGestureRecognizer.h"

namespace ui {

namespace {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

int TapCounter::touchDown(Point location, double now, std::optional<int> deviceCount) {
    if (deviceCount) {
        count_ = countOnThisScreen(*deviceCount);
    } else {
        // For example, a tap ending at 1.00 s followed by a touch at 1.30 s within 45 points
        // carries 2; one at 1.40 s starts again at 1.
        bool continues = !startsOver_ && count_ > 0 && now - lastTapTime_ <= kMaximumInterval &&
                         distance(location, lastTapEnd_) <= kMaximumDistance;
        count_ = continues ? count_ + 1 : 1;
    }
    startsOver_ = false;
    tracking_ = true;
    movedAway_ = false;
    down_ = location;
    return count_;
}

int TapCounter::countOnThisScreen(int deviceCount) {
    if (startsOver_) {
        // For example, a device reporting 3 on the first touch after the change sets the offset to
        // 2 and answers 1; its next click, 4, answers 2.
        deviceTapsBefore_ = deviceCount - 1;
    } else if (deviceCount <= deviceTapsBefore_) {
        // A count at or below the offset means the device started a new run, so its counts are
        // taken as they are.
        deviceTapsBefore_ = 0;  // the device began a new run of taps
    }
    return deviceCount - deviceTapsBefore_;
}

void TapCounter::touchMove(Point location) {
    if (tracking_ && distance(location, down_) > TapGestureRecognizer::kMovementSlop) {
        movedAway_ = true;
    }
}

void TapCounter::touchUp(Point location, double now) {
    if (!tracking_) {
        return;
    }
    // The lift point counts as a last move, so lifting far from the down point voids the tap.
    touchMove(location);
    tracking_ = false;
    if (movedAway_) {
        count_ = 0;
        return;
    }
    lastTapEnd_ = location;
    lastTapTime_ = now;
}

void TapCounter::touchCancelled() {
    if (tracking_) {
        tracking_ = false;
        count_ = 0;
    }
}

void TapCounter::startOver() {
    startsOver_ = true;
}

}  // namespace ui
