/*
 * Builds and runs the payment sheet. create() adds the labels and the three buttons in the order
 * of kOutcomes, and styleButton() and buttonPressed() map a button index back to its outcome
 * through that table. layoutSubviews() stacks title, amount and buttons at the bottom of the
 * bounds. The choice callback sits in choice_ and is taken out by a press or cleared by
 * withdraw(), so at most one outcome is reported.
 */
#include "pay/PaymentAppPanel.h"

#include <utility>

#include "foundation/Log.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace pay {

namespace {

constexpr double kMargin = 8;
constexpr double kTitleTop = 16;
constexpr double kTitleHeight = 22;
constexpr double kMessageHeight = 44;
constexpr double kButtonHeight = 46;
const ui::Color kPayGreen = ui::Color::hex(0x1AAD19);

// The buttons in the order they are added, each with what it reports.
constexpr PaymentOutcome kOutcomes[] = {PaymentOutcome::Paid, PaymentOutcome::Failed,
                                        PaymentOutcome::Cancelled};

}  // namespace

std::shared_ptr<PaymentAppPanel> PaymentAppPanel::create(const std::string& title,
                                                         const std::string& message,
                                                         Choice choice) {
    // Built with new rather than make_shared because the constructor is protected.
    std::shared_ptr<PaymentAppPanel> panel(new PaymentAppPanel());
    panel->installBox();
    panel->box().addSubview(panel->titleLabel_);
    panel->box().addSubview(panel->messageLabel_);
    panel->titleLabel_->setText(title);
    panel->messageLabel_->setText(message);
    panel->choice_ = std::move(choice);
    // These titles must stay in the order of kOutcomes: index 0 pays, 1 fails, 2 cancels.
    for (const char* button : {kConfirmTitle, kFailTitle, kCancelTitle}) {
        panel->addButtonWithTitle(button);
    }
    // Index 2, the cancel button, is the one withdraw() dismisses with.
    panel->setCancelButtonIndex(2);
    return panel;
}

PaymentAppPanel::PaymentAppPanel()
    : titleLabel_(ui::Label::create()), messageLabel_(ui::Label::create()) {
    titleLabel_->setFont(ui::Font::boldSystem(17));
    // The message carries the amount, hence the larger 32-point font.
    messageLabel_->setFont(ui::Font::boldSystem(32));
    for (const auto& label : {titleLabel_, messageLabel_}) {
        label->setTextAlignment(ui::TextAlignment::Center);
    }
}

bool PaymentAppPanel::show() {
    auto window = ui::Application::shared().keyWindow();
    if (!window) {
        foundation::Log::write("PaymentAppPanel: no key window to show \"" + title() + "\" on");
        return false;
    }
    // Calling show() again while the panel is visible presents it only once.
    if (!isVisible()) {
        presentOn(*window);
    }
    return true;
}

void PaymentAppPanel::withdraw() {
    // Cleared first, so if the dismissal reaches buttonPressed() there is no choice left to
    // report.
    choice_ = nullptr;
    dismissWithClickedButtonIndex(cancelButtonIndex(), false);
}

void PaymentAppPanel::styleButton(ui::Button& button, int index) {
    if (kOutcomes[index] == PaymentOutcome::Paid) {
        button.setBackgroundColor(kPayGreen);
        button.setTitleColor(ui::Color::white());
        button.titleLabel().setFont(ui::Font::boldSystem(17));
    } else {
        button.titleLabel().setFont(ui::Font::system(17));
    }
}

void PaymentAppPanel::buttonPressed(int index) {
    // std::exchange empties choice_ before the call, so a second press, or one made from inside
    // the callback, does nothing.
    if (auto choice = std::exchange(choice_, nullptr)) {
        choice(kOutcomes[index]);
    }
}

void PaymentAppPanel::layoutSubviews() {
    ui::Rect area = bounds();
    double width = area.width() - 2 * kMargin;
    titleLabel_->setFrame({0, kTitleTop, width, kTitleHeight});
    messageLabel_->setHidden(message().empty());
    // y starts below the title: 16 + 22 + 8 = 46 with no message, 16 + 22 + 44 + 8 = 90 with one.
    double y = kTitleTop + kTitleHeight + (messageLabel_->isHidden() ? 8 : kMessageHeight + 8);
    messageLabel_->setFrame({0, kTitleTop + kTitleHeight + 4, width, kMessageHeight});
    for (const auto& button : buttons()) {
        button->setFrame({0, y, width, kButtonHeight});
        y += kButtonHeight;
    }
    // After the loop y is the sheet's full height, for example 90 + 3 × 46 = 228, so the box ends
    // kMargin above the bottom of the bounds.
    box().setFrame({kMargin, area.maxY() - kMargin - y, width, y});
    placeSeparators();
}

}  // namespace pay
