/*
 * Builds the common body of a modal panel: a dimmed view that covers the window and holds a
 * rounded, clipped box, plus one button per title. The titles, buttons and hairline pairs sit in
 * three parallel vectors, all indexed by button number. A tap reaches pressButton through a weak
 * reference, together with the button's index. Subclasses install the box, style and place each
 * button, and then call placeSeparators. A press takes the panel off the screen before it calls
 * buttonPressed and then didDismiss. dismissWithClickedButtonIndex skips buttonPressed.
 */
#include "ui/ModalPanel.h"

#include "ui/Window.h"

namespace ui {

namespace {
const Color kBackdrop = Color::black(0.4);
const Color kBoxColor = Color::gray(0.97);
const Color kHairlineColor = Color::gray(0.8);
constexpr double kBoxCornerRadius = 7;
constexpr double kHairline = 0.5;

std::shared_ptr<View> makeHairline() {
    auto line = View::create();
    line->setBackgroundColor(kHairlineColor);
    line->setUserInteractionEnabled(false);
    return line;
}
}  // namespace

ModalPanel::ModalPanel() : box_(makeGroupView()) {
    setBackgroundColor(kBackdrop);
}

std::shared_ptr<View> ModalPanel::makeGroupView() {
    auto group = View::create();
    group->setBackgroundColor(kBoxColor);
    group->setCornerRadius(kBoxCornerRadius);
    group->setClipsToBounds(true);
    return group;
}

void ModalPanel::installBox() {
    addSubview(box_);
}

int ModalPanel::addButtonWithTitle(const std::string& title) {
    // The index is the count before the push, so the first button is 0, the second 1, and so on.
    int index = numberOfButtons();
    titles_.push_back(title);
    auto button = Button::create(ButtonType::System);
    button->setTitle(title);
    // The capture is weak because the panel owns the button through buttons_. A strong capture
    // would make the button keep its own panel alive.
    button->addTarget(ControlEvent::TouchUpInside, [weak = weak_from_this(), index](Control&) {
        if (auto self = std::static_pointer_cast<ModalPanel>(weak.lock())) {
            self->pressButton(index);
        }
    });
    styleButton(*button, index);
    buttons_.push_back(button);
    // One pair is pushed per button, so separators_[i] always belongs to buttons_[i].
    separators_.push_back({makeHairline(), makeHairline()});
    box_->addSubview(button);
    setNeedsLayout();
    return index;
}

std::string ModalPanel::buttonTitleAtIndex(int index) const {
    if (index < 0 || index >= numberOfButtons()) {
        return {};
    }
    return titles_[static_cast<std::size_t>(index)];
}

void ModalPanel::presentOn(Window& window) {
    window.addOverlay(shared_from_this());
    setFrame(window.overlayLayer()->bounds());
    layoutIfNeeded();
}

void ModalPanel::placeSeparators() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto& button = buttons_[i];
        // The group is the box or a second group view. A button that is not in any group yet is
        // skipped.
        auto group = button->superview();
        if (!group) {
            continue;
        }
        Rect frame = button->frame();
        const auto& [top, left] = separators_[i];
        group->addSubview(top);
        group->addSubview(left);
        // A button at the top edge of its group (minY 0) has nothing above it, so its top hairline
        // is hidden. The left hairline follows the same rule at minX 0.
        top->setHidden(frame.minY() <= 0);
        top->setFrame({frame.minX(), frame.minY(), frame.width(), kHairline});
        left->setHidden(frame.minX() <= 0);
        left->setFrame({frame.minX(), frame.minY(), kHairline, frame.height()});
    }
}

bool ModalPanel::takeOffScreen() {
    // Visibility means having a superview. If the panel is already off the screen, a second press
    // or dismiss reports nothing.
    if (!isVisible()) {
        return false;
    }
    removeFromSuperview();
    return true;
}

void ModalPanel::pressButton(int index) {
    if (index < 0 || index >= numberOfButtons()) {
        return;
    }
    auto self = shared_from_this();  // the window's reference goes with the dismissal
    if (!takeOffScreen()) {
        return;
    }
    // The panel is already removed here, so the subclass reacts to a screen without it.
    buttonPressed(index);
    didDismiss(index);
}

void ModalPanel::dismissWithClickedButtonIndex(int index, bool /*animated*/) {
    // Keeps the panel alive while removeFromSuperview drops the window's reference.
    auto self = shared_from_this();
    if (takeOffScreen()) {
        didDismiss(index);
    }
}

}  // namespace ui
