#include "render/ViewPainter.h"

#include <algorithm>

namespace render {

namespace {

// Below this a view is invisible, as it is for hit testing.
constexpr double kInvisibleAlpha = 0.01;

}  // namespace

void ViewPainter::paint(ui::View& view) {
    if (view.isHidden() || view.alpha() < kInvisibleAlpha) {
        return;
    }
    // Only a clipping view is known to paint nothing outside its frame; other views' subviews may
    // reach anywhere.
    if (view.clipsToBounds() && !canvas_.isVisible(view.frame())) {
        return;
    }
    canvas_.save();
    const ui::Rect bounds = view.bounds();
    canvas_.translate(view.frame().x() - bounds.x(), view.frame().y() - bounds.y());
    canvas_.multiplyAlpha(view.alpha());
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
