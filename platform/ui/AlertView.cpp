/*
 * Builds an alert from a title, a message and button titles, and lays it out as a box 270 points
 * wide, centred in its bounds, with the texts stacked above the buttons. Layout runs in two
 * passes: layoutTexts returns where the text ends, and layoutButtons starts 20 points below that
 * and returns the total height, which sizes the box. Presses and dismissals go to a weakly held
 * delegate. visibleAlerts finds shown alerts by scanning the key window's overlay layer.
 */
#include "ui/AlertView.h"

#include "foundation/Log.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace ui {

namespace {
constexpr double kBoxWidth = 270;
constexpr double kPadding = 16;
constexpr double kTextTop = 20;
constexpr double kTextGap = 4;
constexpr double kButtonsGap = 20;
constexpr double kButtonHeight = 44;
}  // namespace

std::shared_ptr<AlertView> AlertView::create(const std::string& title, const std::string& message,
                                             std::weak_ptr<AlertViewDelegate> delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles) {
    std::shared_ptr<AlertView> alert(new AlertView());
    alert->installBox();
    alert->box().addSubview(alert->titleLabel_);
    alert->box().addSubview(alert->messageLabel_);
    alert->setTitle(title);
    alert->setMessage(message);
    alert->delegate_ = std::move(delegate);
    if (!cancelButtonTitle.empty()) {
        // Set before the add, so the cancel button is index 0 and is styled bold.
        alert->setCancelButtonIndex(0);
        alert->addButtonWithTitle(cancelButtonTitle);
    }
    for (const auto& other : otherButtonTitles) {
        alert->addButtonWithTitle(other);
    }
    return alert;
}

AlertView::AlertView() : titleLabel_(Label::create()), messageLabel_(Label::create()) {
    for (const auto& label : {titleLabel_, messageLabel_}) {
        label->setNumberOfLines(0);
        label->setTextAlignment(TextAlignment::Center);
        label->setLineBreakMode(LineBreakMode::WordWrap);
    }
    titleLabel_->setFont(Font::boldSystem(17));
    messageLabel_->setFont(Font::system(13));
}

void AlertView::setTitle(const std::string& title) {
    if (title == titleLabel_->text()) {
        return;
    }
    titleLabel_->setText(title);
    setNeedsLayout();
}

void AlertView::setMessage(const std::string& message) {
    if (message == messageLabel_->text()) {
        return;
    }
    messageLabel_->setText(message);
    setNeedsLayout();
}

int AlertView::firstOtherButtonIndex() const {
    // With the cancel button at 0, the others start at 1. A cancel button alone gives 1, which is
    // not below the count of 1, so the result is -1.
    int first = cancelButtonIndex() == 0 ? 1 : 0;
    return first < numberOfButtons() ? first : -1;
}

void AlertView::show() {
    auto window = Application::shared().keyWindow();
    if (!window) {
        // The title goes into the log line so the lost alert can be told apart.
        foundation::Log::write("AlertView: no key window to show \"" + title() + "\" on");
        return;
    }
    // Showing an alert already on screen does nothing.
    if (!isVisible()) {
        presentOn(*window);
    }
}

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() {
    std::vector<std::shared_ptr<AlertView>> shown;
    if (auto window = Application::shared().keyWindow()) {
        for (const auto& overlay : window->overlayLayer()->subviews()) {
            // The cast skips every overlay that is not an alert, such as an action sheet.
            if (auto alert = std::dynamic_pointer_cast<AlertView>(overlay)) {
                shown.push_back(alert);
            }
        }
    }
    return shown;
}

void AlertView::styleButton(Button& button, int index) {
    button.titleLabel().setFont(index == cancelButtonIndex() ? Font::boldSystem(17)
                                                             : Font::system(17));
}

void AlertView::buttonPressed(int index) {
    // A delegate that is gone gets no call.
    if (auto listener = delegate_.lock()) {
        listener->alertViewClickedButton(*this, index);
    }
}

void AlertView::didDismiss(int index) {
    if (auto listener = delegate_.lock()) {
        listener->alertViewDidDismiss(*this, index);
    }
}

void AlertView::layoutSubviews() {
    // Example: a title 21 tall and a message 32 tall end the text at 81, the buttons start at 101,
    // and two buttons make the box 145 tall.
    double height = layoutTexts(kBoxWidth);
    height = layoutButtons(height + kButtonsGap, kBoxWidth);
    Rect area = bounds();
    // The box is centred on both axes.
    box().setFrame({area.midX() - kBoxWidth / 2, area.midY() - height / 2, kBoxWidth, height});
    placeSeparators();
}

double AlertView::layoutTexts(double width) {
    double y = kTextTop;
    double textWidth = width - 2 * kPadding;
    for (const auto& label : {titleLabel_, messageLabel_}) {
        // An empty label is hidden and skipped, so it leaves no gap.
        label->setHidden(label->text().empty());
        if (label->isHidden()) {
            continue;
        }
        double height = label->sizeThatFits({textWidth, 0}).height;
        label->setFrame({kPadding, y, textWidth, height});
        // Each label adds its height and a gap of 4, so the returned y includes the gap after the
        // last shown label.
        y += height + kTextGap;
    }
    return y;
}

double AlertView::layoutButtons(double top, double width) {
    const auto& all = buttons();
    // Two buttons sit side by side; any other number is stacked.
    if (all.size() == 2) {
        // With a cancel button, it is index 0 and sits on the left half.
        all[0]->setFrame({0, top, width / 2, kButtonHeight});
        all[1]->setFrame({width / 2, top, width / 2, kButtonHeight});
        return top + kButtonHeight;
    }
    // Three buttons are stacked 44 apart; with none, the box ends at `top`.
    for (const auto& button : all) {
        button->setFrame({0, top, width, kButtonHeight});
        top += kButtonHeight;
    }
    return top;
}

}  // namespace ui
