/*
 * Offers one wheel turn to the views under the pointer, innermost first; only when none of them
 * uses it does the nearest scroll view that can move that way scroll.
 */
#include "ui/WheelRouter.h"

#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace ui {

bool WheelRouter::turn(Window& window, Point location, double dx, double dy) {
    window.layoutIfNeeded();
    auto hit = window.hitTest(location);
    if (!hit) {
        return false;
    }
    for (auto view = hit; view; view = view->superview()) {
        if (view->scrollWheel(location, dx, dy)) {
            return true;
        }
    }
    // One notch turned away (dy = 1) gives a content move of (0, -40).
    Point contentMove{dx * kStep, -dy * kStep};
    auto scrollView = ScrollView::enclosing(*hit, contentMove);
    if (!scrollView) {
        return false;
    }
    scrollView->scrollBy(contentMove.x, contentMove.y);
    return true;
}

}  // namespace ui
