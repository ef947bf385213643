/*
 * Implements a button whose title, title colour, image and background image are stored per control
 * state and resolved with a fallback to Normal. Every setter that really changes a value, and
 * every state change, goes through contentChanged. That pushes the current values into the private
 * label and image view and asks for new layout and display. draw lays the two parts out again and
 * paints them itself at their frames, since they are not subviews.
 */
#include "ui/Button.h"

#include <algorithm>

namespace ui {

namespace {

const Color kSystemTint = Color::hex(0x007AFF);
// How much of a System button's content shows through while it is pressed.
constexpr double kSystemPressedAlpha = 0.2;

template <typename T>
T valueOr(const T* value, T fallback) {
    // resolve hands back a pointer to the stored value, or nullptr when nothing applies, and then
    // the fallback stands in.
    return value ? *value : std::move(fallback);
}

// Images are forgotten with nullptr; anything else is stored.
bool storeImage(ControlStateValues<std::shared_ptr<const Image>>& values,
                std::shared_ptr<const Image> image, ControlState state) {
    return image ? values.set(state, image) : values.erase(state);
}

// The x of a group of `width` placed in `area` by `alignment`.
double groupX(ContentHorizontalAlignment alignment, const Rect& area, double width) {
    switch (alignment) {
        case ContentHorizontalAlignment::Left:
            return area.minX();
        case ContentHorizontalAlignment::Right:
            return area.maxX() - width;
        case ContentHorizontalAlignment::Center:
            break;
    }
    // Center, and any value outside the enum, centres the group: in an area from 0 to 100, a group
    // 70 wide starts at 15, or at 30 for Right.
    return area.midX() - width / 2;
}

}  // namespace

std::shared_ptr<Button> Button::create(ButtonType type, const Rect& frame) {
    return std::shared_ptr<Button>(new Button(type, frame));
}

Button::Button(ButtonType type, const Rect& frame)
    : Control(frame), type_(type), titleLabel_(Label::create()), imageView_(ImageView::create()) {
    // System buttons start with a tinted Normal title, a grey Disabled title and a 15-point font;
    // Custom buttons get only a white Normal title.
    if (type == ButtonType::System) {
        titleColors_.set(ControlState::Normal, kSystemTint);
        titleColors_.set(ControlState::Disabled, Color::gray(0.6));
        titleLabel_->setFont(Font::system(15));
    } else {
        titleColors_.set(ControlState::Normal, Color::white());
    }
    refreshContent();
}

void Button::setTitle(const std::string& title, ControlState state) {
    if (titles_.set(state, title)) {
        contentChanged();
    }
}

std::string Button::title(ControlState state) const {
    return valueOr(titles_.resolve(state), {});
}

void Button::setTitleColor(const Color& color, ControlState state) {
    if (titleColors_.set(state, color)) {
        contentChanged();
    }
}

Color Button::titleColor(ControlState state) const {
    return valueOr(titleColors_.resolve(state), Color::white());
}

void Button::setImage(std::shared_ptr<const Image> image, ControlState state) {
    if (storeImage(images_, std::move(image), state)) {
        contentChanged();
    }
}

std::shared_ptr<const Image> Button::image(ControlState state) const {
    return valueOr(images_.resolve(state), {});
}

void Button::setBackgroundImage(std::shared_ptr<const Image> image, ControlState state) {
    if (storeImage(backgroundImages_, std::move(image), state)) {
        contentChanged();
    }
}

std::shared_ptr<const Image> Button::backgroundImage(ControlState state) const {
    return valueOr(backgroundImages_.resolve(state), {});
}

std::string Button::currentTitle() const {
    return title(state());
}

Color Button::currentTitleColor() const {
    return titleColor(state());
}

std::shared_ptr<const Image> Button::currentImage() const {
    auto shown = image(state());
    // Never nullptr, because an empty image stands in, so imageSize and sizeThatFits read the
    // image view's image size without a check.
    return shown ? shown : Image::empty();
}

std::shared_ptr<const Image> Button::currentBackgroundImage() const {
    auto shown = backgroundImage(state());
    return shown ? shown : Image::empty();
}

void Button::setContentHorizontalAlignment(ContentHorizontalAlignment alignment) {
    if (alignment == alignment_) {
        return;
    }
    alignment_ = alignment;
    contentChanged();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    if (insets == titleInsets_) {
        return;
    }
    titleInsets_ = insets;
    contentChanged();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    if (insets == imageInsets_) {
        return;
    }
    imageInsets_ = insets;
    contentChanged();
}

Control::ActionHandle Button::onTap(std::function<void(Button&)> tapped) {
    return addTarget(ControlEvent::TouchUpInside, [tapped = std::move(tapped)](Control& sender) {
        tapped(static_cast<Button&>(sender));
    });
}

void Button::stateDidChange() {
    // Control reports state changes here, so the content of the new state replaces the old.
    contentChanged();
}

void Button::contentChanged() {
    refreshContent();
    setNeedsLayout();
    setNeedsDisplay();
}

void Button::refreshContent() {
    titleLabel_->setText(currentTitle());
    titleLabel_->setTextColor(currentTitleColor());
    imageView_->setImage(currentImage());
}

// The image at its own size, shrunk to fit the button when it is larger.
Size Button::imageSize() const {
    Size natural = imageView_->image()->size();
    if (natural.isEmpty()) {
        return {};
    }
    // An unsized button fits the image into a rect of its own size, so the image is not shrunk to
    // nothing before the button gets a frame.
    Rect bounded = bounds().isEmpty() ? Rect{{0, 0}, natural} : bounds();
    Rect placed = placeContent(ContentMode::AspectFit, natural, bounded);
    // The factor is capped at 1, so the image is never enlarged; if the fitted rect is 20 wide for
    // a 40 by 40 image, the factor 0.5 gives 20 by 20.
    double factor = std::min(1.0, placed.width() / natural.width);
    return {natural.width * factor, natural.height * factor};
}

void Button::layoutContent() {
    refreshContent();
    Size image = imageSize();
    Size title = titleLabel_->sizeThatFits({});
    // The title gets only the width the image leaves: in a button 60 wide with a 20-point image it
    // is at most 40, and never below 0.
    title.width = std::min(title.width, std::max(0.0, bounds().width() - image.width));
    title.height = std::min(title.height, bounds().height());
    double width = image.width + title.width;
    Rect imageArea = bounds().inset(imageInsets_);
    Rect titleArea = bounds().inset(titleInsets_);
    double imageX = groupX(alignment_, imageArea, width);
    // Both parts take the same group x within their own inset area, and the title is shifted by
    // the image's width. In a 100 by 40 button without insets, a 20-point image and a 50-point
    // title form a centred group 70 wide, with the image at x 15 and the title at 35.
    double titleX = groupX(alignment_, titleArea, width) + image.width;
    imageView_->setFrame({imageX, imageArea.midY() - image.height / 2, image.width, image.height});
    titleLabel_->setFrame({titleX, titleArea.midY() - title.height / 2, title.width, title.height});
}

void Button::layoutSubviews() {
    layoutContent();
}

Size Button::sizeThatFits(Size) const {
    Size image = imageView_->image()->size();
    Size title = titleLabel_->sizeThatFits({});
    double padding = type_ == ButtonType::System ? 8 : 0;
    // System buttons add 8 points on each side and 8 in height: a 20 by 20 image with a 50 by 18
    // title gives 86 by 28.
    return {image.width + title.width + padding * 2,
            std::max(image.height, title.height) + padding};
}

void Button::draw(Canvas& canvas) {
    layoutContent();
    auto background = currentBackgroundImage();
    if (!background->isEmpty()) {
        canvas.drawImage(*background, bounds());
    }
    // The background lies outside this block, so a pressed System button dims only its image and
    // title, to a fifth of their opacity.
    canvas.save();
    if (type_ == ButtonType::System && isHighlighted()) {
        canvas.multiplyAlpha(kSystemPressedAlpha);
    }
    for (View* part :
         {static_cast<View*>(imageView_.get()), static_cast<View*>(titleLabel_.get())}) {
        if (part->frame().isEmpty()) {
            continue;
        }
        canvas.save();
        // Each part draws in its own coordinates, so the canvas is moved to the part's frame
        // origin and restored after it.
        canvas.translate(part->frame().x(), part->frame().y());
        part->draw(canvas);
        canvas.restore();
    }
    canvas.restore();
}

}  // namespace ui
