#include "ui/ModalPanel.h"

#include "ui/Window.h"

namespace ui {

namespace {
const Color kBackdrop = Color::black(0.4);
const Color kBoxColor = Color::gray(0.97);
constexpr double kBoxCornerRadius = 7;
}  // namespace

ModalPanel::ModalPanel() : box_(View::create()) {
    setBackgroundColor(kBackdrop);
    box_->setBackgroundColor(kBoxColor);
    box_->setCornerRadius(kBoxCornerRadius);
    box_->setClipsToBounds(true);
}

void ModalPanel::installBox() {
    addSubview(box_);
}

int ModalPanel::addButtonWithTitle(const std::string& title) {
    int index = numberOfButtons();
    titles_.push_back(title);
    auto button = Button::create(ButtonType::System);
    button->setTitle(title);
    button->addTarget(ControlEvent::TouchUpInside, [weak = weak_from_this(), index](Control&) {
        if (auto self = std::static_pointer_cast<ModalPanel>(weak.lock())) {
            self->pressButton(index);
        }
    });
    styleButton(*button, index);
    buttons_.push_back(button);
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

bool ModalPanel::takeOffScreen() {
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
    buttonPressed(index);
    didDismiss(index);
}

void ModalPanel::dismissWithClickedButtonIndex(int index, bool /*animated*/) {
    auto self = shared_from_this();
    if (takeOffScreen()) {
        didDismiss(index);
    }
}

}  // namespace ui
