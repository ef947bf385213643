/*
 * Shows the booking-time panel at the bottom of the key window. The callbacks are stored before
 * `build` and before the panel is added, so the button's and picker's closures find them set. The
 * first `changed` call then reports the picker's starting value.
 */
#include "booking/TimePanel.h"

#include <utility>

#include "foundation/DateFormatter.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace booking {

std::shared_ptr<TimePanel> TimePanel::show(std::function<void(const std::string&)> changed,
                                           std::function<void()> confirmed) {
    const auto& window = ui::Application::shared().keyWindow();
    if (!window) {
        return nullptr;
    }
    auto screen = ui::Application::shared().mainScreenBounds().size;
    // The frame covers the bottom `kHeight` points of the screen. For example, a 375×667 screen
    // gives {0, 427, 375, 240}.
    auto panel = std::shared_ptr<TimePanel>(
        new TimePanel({0, screen.height - kHeight, screen.width, kHeight}));
    panel->changed_ = std::move(changed);
    panel->confirmed_ = std::move(confirmed);
    panel->build(screen.width);
    // Under the overlays: an alert about the picked time shows, and is answered, over the panel.
    window->addPanel(panel);
    // Reported at once, so the form holds a time even if the picker is never turned.
    if (panel->changed_) {
        panel->changed_(panel->pickedTime());
    }
    return panel;
}

TimePanel::TimePanel(const ui::Rect& frame) : ui::View(frame) {
    setBackgroundColor(ui::Color::lightGray());
}

void TimePanel::build(double width) {
    // The button is 100 wide and ends 10 points from the right edge. At width 375 it starts at x
    // 265.
    confirmButton_ = ui::Button::create(ui::ButtonType::Custom, {width - 110, 0, 100, 40});
    confirmButton_->setTitle("确定时间");
    confirmButton_->setTitleColor(ui::Color::white());
    confirmButton_->setCornerRadius(6);
    confirmButton_->onTap([this](ui::Button&) {
        if (confirmed_) {
            confirmed_();
        }
    });
    addSubview(confirmButton_);

    // The picker sits below the button's 40-point strip, 10 points in from each side.
    picker_ = ui::DatePicker::create({10, 40, width - 20, 180});
    picker_->setBackgroundColor(ui::Color::white());
    picker_->setMode(ui::DatePickerMode::DateAndTime);
    picker_->setLocale("zh_CN");
    picker_->addTarget(ui::ControlEvent::ValueChanged, [this](ui::Control&) {
        if (changed_) {
            changed_(pickedTime());
        }
    });
    addSubview(picker_);
}

std::string TimePanel::pickedTime() const {
    return foundation::DateFormatter(kFormat).format(picker_->date());
}

void TimePanel::dismiss() {
    // Dismissing only takes the panel off the window. The callbacks stay held until the panel
    // itself is released.
    removeFromSuperview();
}

}  // namespace booking
