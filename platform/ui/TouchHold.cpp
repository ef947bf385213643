#include "ui/TouchHold.h"

#include "foundation/RunLoop.h"

namespace ui {

void TouchHold::holdFor(double seconds) {
    double now = foundation::RunLoop::main().now();
    if (now + seconds > until_ || secondsLeft() == 0) {
        since_ = now;
        until_ = now + seconds;
    }
}

double TouchHold::secondsLeft() const {
    double now = foundation::RunLoop::main().now();
    // A clock set back before the hold began (a new test's run loop) leaves no hold behind.
    return now >= since_ && now < until_ ? until_ - now : 0;
}

}  // namespace ui
