#include "ui/TouchHold.h"

#include "foundation/RunLoop.h"

namespace ui {

void TouchHold::holdFor(double seconds) {
    if (seconds > secondsLeft()) {
        until_ = foundation::RunLoop::main().now() + seconds;
        length_ = seconds;
    }
}

double TouchHold::secondsLeft() const {
    double left = until_ - foundation::RunLoop::main().now();
    // A clock set back (a new test's run loop) leaves no hold behind.
    return left > 0 && left <= length_ ? left : 0;
}

}  // namespace ui
