/*
 * Decides, for each touch sequence, which tap recogniser gets the tap. touchDown picks the
 * candidate by walking up from the touched view, and touchMove drops it once the finger travels
 * beyond the slop from the starting point. touchUp hands the candidate over only if it is still
 * enabled and attached to a view.
 */
#include "ui/GestureRouter.h"

#include <cmath>

#include "ui/Control.h"
#include "ui/Responder.h"
#include "ui/TableView.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/View.h"

namespace ui {

namespace {

// Views that answer taps themselves: an enabled control runs its action, a text input takes the
// focus, a table selects the row.
bool handlesOwnTaps(const std::shared_ptr<View>& view) {
    if (auto control = std::dynamic_pointer_cast<Control>(view)) {
        return control->isEnabled();
    }
    return std::dynamic_pointer_cast<Responder>(view) || std::dynamic_pointer_cast<TableView>(view);
}

std::shared_ptr<TapGestureRecognizer> innermostRecognizer(std::shared_ptr<View> view) {
    for (; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (recognizer->isEnabled()) {
                return recognizer;
            }
        }
        // On each view the recognisers are checked before this test, so a view's own recogniser
        // wins. A view that answers taps itself stops the walk, and a disabled control does not.
        if (handlesOwnTaps(view)) {
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

void GestureRouter::touchDown(const std::shared_ptr<View>& touched, Point windowLocation) {
    candidate_ = innermostRecognizer(touched);
    start_ = windowLocation;
}

void GestureRouter::touchMove(Point windowLocation) {
    double moved = std::hypot(windowLocation.x - start_.x, windowLocation.y - start_.y);
    if (moved > TapGestureRecognizer::kMovementSlop) {
        candidate_.reset();
    }
}

std::shared_ptr<TapGestureRecognizer> GestureRouter::touchUp(Point windowLocation) {
    touchMove(windowLocation);
    auto recognized = std::move(candidate_);
    candidate_.reset();
    if (recognized && (!recognized->isEnabled() || !recognized->view())) {
        return nullptr;
    }
    return recognized;
}

void GestureRouter::cancel() {
    candidate_.reset();
}

}  // namespace ui
