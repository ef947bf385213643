/*
 * Draws and positions one map mark: either its image, centred on the coordinate, or a drawn pin in
 * one of three colours with its tip on the coordinate. A change of annotation, image or offset
 * asks the map view that holds the mark to lay out again. The optional drop is timed from
 * beginDrop on the main run loop's clock and redrawn frame after frame until the mark lands.
 */
#include "map/AnnotationView.h"

#include <algorithm>
#include <cmath>

#include "foundation/RunLoop.h"

namespace mapkit {

namespace {

constexpr double kDropSeconds = 0.35;
constexpr double kDropHeight = 60;

// Any value other than Green or Purple, Red included, gives red.
ui::Color colorOf(PinColor color) {
    switch (color) {
        case PinColor::Green:
            return ui::Color::hex(0x3DAA4F);
        case PinColor::Purple:
            return ui::Color::hex(0x8E5BD0);
        case PinColor::Red:
            break;
    }
    return ui::Color::hex(0xE0463C);
}

bool hasPicture(const std::shared_ptr<const ui::Image>& image) {
    return image && !image->isEmpty();
}

}  // namespace

// Plain new is used because the constructor is protected, where std::make_shared cannot reach it.
std::shared_ptr<AnnotationView> AnnotationView::create(std::shared_ptr<Annotation> annotation,
                                                       std::string reuseIdentifier) {
    return std::shared_ptr<AnnotationView>(
        new AnnotationView(std::move(annotation), std::move(reuseIdentifier)));
}

AnnotationView::AnnotationView(std::shared_ptr<Annotation> annotation, std::string reuseIdentifier)
    : annotation_(std::move(annotation)), reuseIdentifier_(std::move(reuseIdentifier)) {
    sizeToContent();
}

void AnnotationView::setAnnotation(std::shared_ptr<Annotation> annotation) {
    annotation_ = std::move(annotation);
    // A reused view must not carry on the previous mark's fall; -1 means no drop is under way.
    dropStartedAt_ = -1;
    if (auto map = superview()) {
        map->setNeedsLayout();
    }
}

void AnnotationView::setImage(std::shared_ptr<const ui::Image> image) {
    // The same pointer changes nothing, but a different image, even null, resizes the view.
    if (image == image_) {
        return;
    }
    image_ = std::move(image);
    sizeToContent();
}

void AnnotationView::setPinColor(PinColor color) {
    if (color == pinColor_) {
        return;
    }
    pinColor_ = color;
    setNeedsDisplay();
}

void AnnotationView::setCenterOffset(ui::Point offset) {
    centerOffset_ = offset;
    if (auto map = superview()) {
        map->setNeedsLayout();
    }
}

void AnnotationView::sizeToContent() {
    // The origin is kept and only the size changes; an empty image counts as none and gives the
    // 18×30 pin.
    ui::Size size = hasPicture(image_) ? image_->size() : kPinSize;
    setFrame({frame().origin, size});
    setNeedsDisplay();
    if (auto map = superview()) {
        map->setNeedsLayout();
    }
}

ui::Point AnnotationView::anchor() const {
    ui::Size size = frame().size;
    // A picture is centred on its place; the drawn pin stands on its tip.
    return hasPicture(image_) ? ui::Point{size.width / 2, size.height / 2}
                              : ui::Point{size.width / 2, size.height};
}

ui::Rect AnnotationView::frameAt(ui::Point point) const {
    // For example, a drawn pin of 18×30 is anchored at (9, 30); with the coordinate at (100, 200)
    // and no offset, the frame starts at (91, 170).
    ui::Point tip = anchor();
    return {point.x - tip.x + centerOffset_.x, point.y - tip.y + centerOffset_.y, frame().width(),
            frame().height()};
}

void AnnotationView::beginDrop(double now) {
    // Views that do not drop stay at -1, so dropLift draws them in place.
    dropStartedAt_ = animatesDrop_ ? now : -1;
}

double AnnotationView::dropLift(const ui::Canvas& canvas) {
    // Pictures for files and tests show every mark in its place; only the interactive window,
    // whose frames have a budget, shows the fall.
    if (dropStartedAt_ < 0 || !std::isfinite(canvas.secondsLeftInFrame())) {
        return 0;
    }
    // This is the fraction of the 0.35 s fall that has passed; a clock earlier than the start
    // gives a negative value, which is clamped below.
    double progress = (foundation::RunLoop::main().now() - dropStartedAt_) / kDropSeconds;
    if (progress >= 1) {
        // Once the mark has landed the drop ends for good, so later draws skip the clock.
        dropStartedAt_ = -1;
        return 0;
    }
    std::weak_ptr<View> weak = weak_from_this();
    // Another frame is requested while the mark falls; the weak pointer lets a view that is gone
    // by then be skipped rather than kept alive.
    foundation::RunLoop::main().post([weak] {
        if (auto view = weak.lock()) {
            view->setNeedsDisplay();
        }
    });
    double remaining = 1 - std::max(0.0, progress);
    // The lift falls off as a square: 60 points at the start, 15 halfway (0.5² × 60), and 0 on
    // landing.
    return kDropHeight * remaining * remaining;
}

void AnnotationView::draw(ui::Canvas& canvas) {
    double lift = dropLift(canvas);
    if (hasPicture(image_)) {
        canvas.drawImage(*image_, {0, -lift, frame().width(), frame().height()});
        return;
    }
    drawPin(canvas, lift);
}

void AnnotationView::drawPin(ui::Canvas& canvas, double lift) const {
    const double width = kPinSize.width;
    const double head = width / 2;
    ui::Path pin;
    // A round head tapering to the tip at the bottom middle.
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        // The angles run from 0.8π round to 2.2π, a 1.4π arc of the head circle that is open at
        // the bottom, where the two sides run down to the tip.
        double angle = M_PI * (0.8 + 1.4 * i / kSteps);
        pin.lineTo({head + head * std::cos(angle), head + head * std::sin(angle) - lift});
    }
    pin.lineTo({head, kPinSize.height - lift});
    pin.close();
    ui::Color fill = colorOf(pinColor_);
    canvas.fillPath(pin, fill);
    ui::StrokeStyle outline;
    outline.color = ui::Color::black(0.35);
    outline.width = 1;
    canvas.strokePath(pin, outline);
    // A 6-point white dot at the head's centre, raised with the pin.
    canvas.fillEllipse({head - 3, head - 3 - lift, 6, 6}, ui::Color::white(0.9));
}

}  // namespace mapkit
