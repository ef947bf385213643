#include "ui/TapGestureRecognizer.h"

#include "ui/View.h"

namespace ui {

std::shared_ptr<TapGestureRecognizer> TapGestureRecognizer::create(Action action) {
    return std::shared_ptr<TapGestureRecognizer>(new TapGestureRecognizer(std::move(action)));
}

void TapGestureRecognizer::recognize(Point windowLocation) {
    auto target = view_.lock();
    if (!target || !enabled_ || !action_) {
        return;
    }
    location_ = target->convertFromWindow(windowLocation);
    // The action may remove the recogniser or its view; both stay alive until it returns.
    auto self = shared_from_this();
    auto action = action_;
    action(*this);
}

}  // namespace ui
