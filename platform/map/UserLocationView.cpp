/*
 * Draws the user-location mark centred on its annotation's point. The constructor sizes the frame
 * once to fit the dot plus its ring, and anchor() reports the frame's centre. draw() paints, from
 * the bottom up, the accuracy circle, a faint dark edge, the white ring and the blue dot.
 * setAccuracyRadius() asks for a redraw only when the radius actually changes.
 */
#include "map/UserLocationView.h"

namespace mapkit {

namespace {

const ui::Color kBlue = ui::Color::hex(0x2A7DE1);

}  // namespace

std::shared_ptr<UserLocationView> UserLocationView::create(std::shared_ptr<Annotation> annotation) {
    return std::shared_ptr<UserLocationView>(new UserLocationView(std::move(annotation)));
}

UserLocationView::UserLocationView(std::shared_ptr<Annotation> annotation)
    : AnnotationView(std::move(annotation), kReuseIdentifier) {
    // 14 + 2 × 3 gives a 20-point square, so draw() gets an outer radius of 10 and the white ring
    // is the 3-point band between radius 7 and 10.
    double size = kDotDiameter + 2 * kRingWidth;
    setFrame({0, 0, size, size});
    setUserInteractionEnabled(false);
}

void UserLocationView::setAccuracyRadius(double points) {
    if (points == accuracyRadius_) {
        return;
    }
    accuracyRadius_ = points;
    setNeedsDisplay();
}

ui::Point UserLocationView::anchor() const {
    return {frame().width() / 2, frame().height() / 2};
}

void UserLocationView::draw(ui::Canvas& canvas) {
    ui::Point middle = anchor();
    // Half the frame width, the radius of the white disc: 10 points with the default constants,
    // and the accuracy circle must exceed it to be drawn.
    double outer = frame().width() / 2;
    // A circle smaller than the dot tells nothing.
    if (accuracyRadius_ > outer) {
        // The rectangle is centred on the anchor and can be much larger than the 20-point frame.
        ui::Rect circle{middle.x - accuracyRadius_, middle.y - accuracyRadius_, 2 * accuracyRadius_,
                        2 * accuracyRadius_};
        canvas.fillEllipse(circle, kBlue.withAlpha(0.12));
    }
    // This disc is one point wider on each side than the white one, so once the white disc covers
    // it only a 1-point translucent dark edge shows.
    canvas.fillEllipse({middle.x - outer - 1, middle.y - outer - 1, 2 * outer + 2, 2 * outer + 2},
                       ui::Color::black(0.15));
    canvas.fillEllipse({middle.x - outer, middle.y - outer, 2 * outer, 2 * outer},
                       ui::Color::white());
    double dot = kDotDiameter / 2;
    canvas.fillEllipse({middle.x - dot, middle.y - dot, 2 * dot, 2 * dot}, kBlue);
}

}  // namespace mapkit
