/*
 * Builds a gray strip across the bottom of the window, with a "确定时间" button at its top right and a
 * date-and-time picker below it, and reads the picked time back as text. The panel is made only
 * through create, because build uses frame(), which the constructor must set first.
 */
#include "places/FlightTimePanel.h"

#include "ui/FirstResponder.h"
#include "ui/TapGestureRecognizer.h"
#include "ui/Window.h"

namespace places {

namespace {
constexpr double kMargin = 10;
constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;
constexpr double kPickerHeight = 180;
}  // namespace

std::shared_ptr<FlightTimePanel> FlightTimePanel::create(ui::Size windowSize) {
    std::shared_ptr<FlightTimePanel> panel(
        new FlightTimePanel({0, windowSize.height - kHeight, windowSize.width, kHeight}));
    panel->build();
    return panel;
}

FlightTimePanel::FlightTimePanel(const ui::Rect& frame)
    : ui::View(frame), formatter_("yyyy-MM-dd HH:mm") {}

void FlightTimePanel::build() {
    const double width = frame().width();
    setBackgroundColor(ui::Color::gray(0.5));
    // A tap on the strip itself only closes the keyboard.
    addGestureRecognizer(ui::TapGestureRecognizer::create([](ui::TapGestureRecognizer& tap) {
        if (auto strip = tap.view()) {
            if (auto window = strip->window()) {
                ui::FirstResponder::endEditing(*window, true);
            }
        }
    }));

    confirmButton_ = ui::Button::create();
    // The button sits 10 in from the right edge: on a 375-wide strip it starts at x 265.
    confirmButton_->setFrame({width - kButtonWidth - kMargin, 0, kButtonWidth, kButtonHeight});
    confirmButton_->setTitle("确定时间");
    confirmButton_->setTitleColor(ui::Color::white());
    confirmButton_->setCornerRadius(6);
    addSubview(confirmButton_);

    datePicker_ =
        ui::DatePicker::create({kMargin, kButtonHeight, width - 2 * kMargin, kPickerHeight});
    datePicker_->setBackgroundColor(ui::Color::white());
    datePicker_->setMode(ui::DatePickerMode::DateAndTime);
    datePicker_->setLocale("zh_CN");
    addSubview(datePicker_);
}

std::string FlightTimePanel::pickedTime() const {
    // The pattern gives the picked date to the minute, with no seconds.
    return formatter_.format(datePicker_->date());
}

}  // namespace places
