/*
 * Lays out equal-width segments, each a centred Label. The selection, the tint and the per-state
 * title colours and fonts all restyle the labels through styleLabels. A touch up picks a segment
 * by its x position and sends ValueChanged only when the selection changes. draw fills the
 * selected segment, then the dividers, then the outline.
 */
#include "ui/SegmentedControl.h"

#include <cmath>

namespace ui {

namespace {

const Font kDefaultFont = Font::system(13);
constexpr double kOutlineRadius = 4;

}  // namespace

std::shared_ptr<SegmentedControl> SegmentedControl::create(const std::vector<std::string>& titles,
                                                           const Rect& frame) {
    auto control = std::shared_ptr<SegmentedControl>(new SegmentedControl(frame));
    // Subviews need the shared owner to point back to, so they come after construction.
    control->addSegments(titles);
    return control;
}

SegmentedControl::SegmentedControl(const Rect& frame) : Control(frame) {}

void SegmentedControl::addSegments(const std::vector<std::string>& titles) {
    for (const auto& title : titles) {
        auto label = Label::create(title);
        label->setTextAlignment(TextAlignment::Center);
        labels_.push_back(label);
        addSubview(label);
    }
    styleLabels();
}

std::vector<std::string> SegmentedControl::segmentTitles() const {
    std::vector<std::string> titles;
    for (const auto& label : labels_) {
        titles.push_back(label->text());
    }
    return titles;
}

std::string SegmentedControl::titleForSegment(int index) const {
    return isValidIndex(index) ? labels_[static_cast<std::size_t>(index)]->text() : std::string();
}

void SegmentedControl::setTitleForSegment(const std::string& title, int index) {
    if (isValidIndex(index)) {
        labels_[static_cast<std::size_t>(index)]->setText(title);
    }
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    if (!isValidIndex(index)) {
        // Any index out of range, negative or too large, clears the selection instead of being
        // ignored.
        index = kNoSegment;
    }
    if (index == selected_) {
        return;
    }
    selected_ = index;
    styleLabels();
    // A selection set in code restyles and redraws but sends no ValueChanged; only a touch does.
    setNeedsDisplay();
}

void SegmentedControl::setTintColor(const Color& color) {
    if (color == tint_) {
        return;
    }
    tint_ = color;
    styleLabels();
    setNeedsDisplay();
}

void SegmentedControl::setDividerImage(std::shared_ptr<const Image> image) {
    if (!image) {
        // A null image is stored as the empty image, which draw takes to mean a plain tint line.
        image = Image::empty();
    }
    if (image == divider_) {
        return;
    }
    divider_ = std::move(image);
    setNeedsDisplay();
}

void SegmentedControl::setTitleColor(const Color& color, ControlState state) {
    // The labels are restyled only when set reports a change.
    if (titleColors_.set(state, color)) {
        styleLabels();
    }
}

Color SegmentedControl::titleColor(ControlState state) const {
    if (const Color* color = titleColors_.resolve(state)) {
        return *color;
    }
    // With no colour set for the state, a selected title is white on the tint fill and any other
    // title is drawn in the tint.
    return contains(state, ControlState::Selected) ? Color::white() : tint_;
}

void SegmentedControl::setTitleFont(const Font& font, ControlState state) {
    if (titleFonts_.set(state, font)) {
        styleLabels();
    }
}

Font SegmentedControl::titleFont(ControlState state) const {
    const Font* font = titleFonts_.resolve(state);
    return font ? *font : kDefaultFont;
}

void SegmentedControl::styleLabels() {
    for (int i = 0; i < numberOfSegments(); ++i) {
        ControlState state = i == selected_ ? ControlState::Selected : ControlState::Normal;
        auto& label = labels_[static_cast<std::size_t>(i)];
        label->setTextColor(titleColor(state));
        label->setFont(titleFont(state));
    }
}

Rect SegmentedControl::rectForSegment(int index) const {
    if (!isValidIndex(index)) {
        return {};
    }
    double width = bounds().width() / numberOfSegments();
    // For example, bounds 300 wide with 3 segments put segment 1 from x 100 to 200.
    return {bounds().minX() + width * index, bounds().minY(), width, bounds().height()};
}

int SegmentedControl::segmentAt(Point point) const {
    if (numberOfSegments() == 0 || !bounds().contains(point)) {
        return kNoSegment;
    }
    double width = bounds().width() / numberOfSegments();
    // For example, with 3 segments in 300 points, x = 250 gives floor(2.5) = 2.
    return static_cast<int>(std::floor((point.x - bounds().minX()) / width));
}

void SegmentedControl::touchUpInside(Point location) {
    int index = segmentAt(location);
    // Touching the segment that is already selected does nothing and sends no event.
    if (index == kNoSegment || index == selected_) {
        return;
    }
    setSelectedSegmentIndex(index);
    sendActions(ControlEvent::ValueChanged);
}

void SegmentedControl::layoutSubviews() {
    for (int i = 0; i < numberOfSegments(); ++i) {
        labels_[static_cast<std::size_t>(i)]->setFrame(rectForSegment(i));
    }
}

void SegmentedControl::draw(Canvas& canvas) {
    if (isValidIndex(selected_)) {
        // The selected segment is filled before the dividers and the outline, so they are drawn on
        // top of it.
        canvas.fillRect(rectForSegment(selected_), tint_);
    }
    // A divider goes at the left edge of each segment after the first, so n segments have n - 1
    // dividers.
    for (int i = 1; i < numberOfSegments(); ++i) {
        double x = rectForSegment(i).minX();
        if (divider_->isEmpty()) {
            canvas.drawLine({x, bounds().minY()}, {x, bounds().maxY()}, tint_, 1);
        } else {
            // The divider image is drawn one point wide, centred on the segment boundary.
            canvas.drawImage(*divider_, {x - 0.5, bounds().minY(), 1, bounds().height()});
        }
    }
    // The outline uses the view's own corner radius when it has one, and 4 points otherwise.
    canvas.strokeRect(bounds(), tint_, 1, cornerRadius() > 0 ? cornerRadius() : kOutlineRadius);
}

}  // namespace ui
