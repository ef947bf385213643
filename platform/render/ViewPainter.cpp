#include "render/ViewPainter.h"

#include <algorithm>

#include "ui/Animator.h"

namespace render {

namespace {

// Below this a view is invisible, as it is for hit testing.
constexpr double kInvisibleAlpha = 0.01;

}  // namespace

void ViewPainter::paint(ui::View& view) {
    // What an animation shows at this moment of the clock, not the values it goes to.
    double alpha = ui::Animator::presentedAlpha(view);
    double scale = ui::Animator::presentedScale(view);
    if (view.isHidden() || alpha < kInvisibleAlpha || scale <= 0) {
        return;
    }
    // Only a clipping view is known to paint nothing outside its frame; other views' subviews may
    // reach anywhere.
    if (view.clipsToBounds() && !canvas_.isVisible(view.frame())) {
        return;
    }
    canvas_.save();
    const ui::Rect bounds = view.bounds();
    const ui::Point origin = ui::Animator::presentedOrigin(view);
    canvas_.translate(origin.x - bounds.x(), origin.y - bounds.y());
    if (scale != 1) {
        ui::Point centre = bounds.center();
        canvas_.translate(centre.x, centre.y);
        canvas_.scale(scale, scale);
        canvas_.translate(-centre.x, -centre.y);
    }
    canvas_.multiplyAlpha(alpha);
    paintContent(view);
    if (view.borderWidth() > 0) {
        // The border lies inside the bounds, over the content, as the phone draws it.
        double width = view.borderWidth();
        canvas_.strokeRect(bounds.insetBy(width / 2, width / 2), view.borderColor(), width,
                           std::max(0.0, view.cornerRadius() - width / 2));
    }
    canvas_.restore();
}

void ViewPainter::paintContent(ui::View& view) {
    const ui::Rect bounds = view.bounds();
    canvas_.save();
    if (view.clipsToBounds()) {
        canvas_.clip(bounds, view.cornerRadius());
    }
    canvas_.fillRect(bounds, view.backgroundColor(), view.cornerRadius());
    view.draw(canvas_);
    // A copy: drawing must not change the hierarchy, but a misbehaving view must not crash us.
    auto children = view.subviews();
    for (const auto& child : children) {
        paint(*child);
    }
    canvas_.restore();
}

}  // namespace render
