/*
 * Implements the wheel date picker: the date stays clamped to the optional limits, the mode
 * decides which wheels show and how the width is split, and turning a wheel computes a
 * neighbouring date through the calendar. Drags, taps, mouse-wheel notches and arrow keys all end
 * in pick, which alone sends ValueChanged; setDate and the limit setters change the value
 * silently. Drawing reads the current date and, while a finger is down, the touched wheel's drag
 * offset, so rows follow the finger before the turn is committed on lift.
 */
#include "ui/DatePicker.h"

#include <algorithm>
#include <cmath>

#include "ui/FirstResponder.h"

namespace ui {

namespace {

using foundation::CalendarUnit;
using foundation::Date;

// A finger that moves less than this taps a row instead of turning the wheel.
constexpr double kTapSlop = 6;
// drawWheel draws one more row than this on each side, so rows sliding in during a drag are
// already drawn.
constexpr int kRowsAroundMiddle = 2;
const Color kSelectedColor = Color::black();
const Color kOtherColor = Color::gray(0.6);
const Color kLineColor = Color::gray(0.8);
const Color kFocusColor = Color::gray(0.94);

// The result stays in 0..count-1 for negative input too: wrapped(-1, 24) is 23, where -1 % 24
// alone is -1.
int wrapped(int value, int count) {
    return ((value % count) + count) % count;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::shared_ptr<DatePicker> DatePicker::create(const Rect& frame) {
    return std::shared_ptr<DatePicker>(new DatePicker(frame));
}

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(Date::now()) {
    setClipsToBounds(true);
    makeFormatters();
}

void DatePicker::makeFormatters() {
    // Both formatters depend on the locale, so they are rebuilt whenever it changes;
    // dateFormatter_ serves only to compare calendar days.
    dayFormatter_ = std::make_unique<foundation::DateFormatter>("M月d日 EEE", locale_);
    dateFormatter_ = std::make_unique<foundation::DateFormatter>("yyyy-MM-dd", locale_);
}

void DatePicker::setDate(Date date, bool) {
    date = clamped(date);
    if (date == date_) {
        return;
    }
    date_ = date;
    setNeedsDisplay();
}

void DatePicker::setMode(DatePickerMode mode) {
    if (mode == mode_) {
        return;
    }
    mode_ = mode;
    setNeedsDisplay();
}

void DatePicker::setLocale(const std::string& locale) {
    if (locale == locale_) {
        return;
    }
    locale_ = locale;
    makeFormatters();
    setNeedsDisplay();
}

// Re-applies the current date through setDate so it moves inside the new limit without sending
// ValueChanged.
void DatePicker::setMinimumDate(std::optional<Date> date) {
    minimumDate_ = date;
    setDate(date_);
}

void DatePicker::setMaximumDate(std::optional<Date> date) {
    maximumDate_ = date;
    setDate(date_);
}

// If the minimum is later than the maximum, the maximum wins since it is checked last.
Date DatePicker::clamped(Date date) const {
    if (minimumDate_ && date < *minimumDate_) {
        date = *minimumDate_;
    }
    if (maximumDate_ && date > *maximumDate_) {
        date = *maximumDate_;
    }
    return date;
}

void DatePicker::pick(Date date) {
    date = clamped(date);
    if (date == date_) {
        return;
    }
    date_ = date;
    setNeedsDisplay();
    sendActions(ControlEvent::ValueChanged);
}

std::vector<DatePicker::Wheel> DatePicker::wheels() const {
    switch (mode_) {
        case DatePickerMode::Time:
            return {Wheel::Hour, Wheel::Minute};
        case DatePickerMode::Date:
            return {Wheel::Day};
        case DatePickerMode::DateAndTime:
            return {Wheel::Day, Wheel::Hour, Wheel::Minute};
    }
    return {};
}

std::vector<Rect> DatePicker::wheelRects() const {
    auto list = wheels();
    // The day wheel takes as much room as the two clock wheels together.
    double units = 0;
    for (Wheel wheel : list) {
        units += wheel == Wheel::Day ? 2 : 1;
    }
    std::vector<Rect> rects;
    double x = bounds().minX();
    for (Wheel wheel : list) {
        // E.g. date-and-time mode on a 320-wide picker has 4 units, so the day wheel gets 160 and
        // the hour and minute wheels 80 each.
        double width = bounds().width() * (wheel == Wheel::Day ? 2 : 1) / units;
        rects.push_back({x, bounds().minY(), width, bounds().height()});
        x += width;
    }
    return rects;
}

Date DatePicker::turned(Wheel wheel, int rows) const {
    // Days move by calendar arithmetic and can cross a month or year; hour and minute only wrap,
    // leaving the other fields as they were.
    if (wheel == Wheel::Day) {
        return calendar_.adding(CalendarUnit::Day, rows, date_);
    }
    auto parts = calendar_.components(date_);
    if (wheel == Wheel::Hour) {
        parts.hour = wrapped(parts.hour + rows, 24);
    } else {
        parts.minute = wrapped(parts.minute + rows, 60);
    }
    // If the calendar cannot build a date from the changed parts, the wheel stays at the current
    // date.
    return calendar_.date(parts).value_or(date_);
}

std::string DatePicker::rowText(Wheel wheel, Date date) const {
    auto parts = calendar_.components(date);
    switch (wheel) {
        case Wheel::Day:
            // Compares formatted days, so any time on today's date shows the fixed label instead
            // of the day text.
            if (dateFormatter_->format(date) == dateFormatter_->format(Date::now())) {
                return "今天";
            }
            return dayFormatter_->format(date);
        case Wheel::Hour:
            return twoDigits(parts.hour);
        case Wheel::Minute:
            return twoDigits(parts.minute);
    }
    return {};
}

std::vector<std::string> DatePicker::selectedTexts() const {
    std::vector<std::string> texts;
    for (Wheel wheel : wheels()) {
        texts.push_back(rowText(wheel, date_));
    }
    return texts;
}

std::string DatePicker::visibleText() const {
    std::string text;
    for (const auto& part : selectedTexts()) {
        // Joins the middle rows with single spaces, e.g. a day text, 09 and 05 become one line.
        text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

std::optional<std::size_t> DatePicker::wheelAt(Point point) const {
    auto rects = wheelRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

void DatePicker::turn(std::size_t index, int rows) {
    auto list = wheels();
    // An index past the current wheels or a turn of zero rows does nothing.
    if (index < list.size() && rows != 0) {
        pick(turned(list[index], rows));
    }
}

void DatePicker::touchesBegan(const Touch& touch) {
    // Control's tracking runs first so highlight and TouchDown behave as for any control; focus is
    // taken even when the touch is on no wheel.
    Control::touchesBegan(touch);
    Point at = convertFromWindow(touch.windowLocation);
    touchedWheel_ = wheelAt(at);
    touchStart_ = at;
    dragOffset_ = 0;
    becomeFirstResponder();
    if (touchedWheel_) {
        focusedWheel_ = *touchedWheel_;
    }
}

void DatePicker::touchesMoved(const Touch& touch) {
    if (!touchedWheel_) {
        return;
    }
    // Only the offset is stored; the date changes on lift, and drawWheel shifts the touched
    // wheel's rows by it.
    dragOffset_ = convertFromWindow(touch.windowLocation).y - touchStart_.y;
    setNeedsDisplay();
}

void DatePicker::touchesEnded(const Touch& touch) {
    Control::touchesEnded(touch);
    if (!touchedWheel_) {
        return;
    }
    Wheel wheel = wheels()[*touchedWheel_];
    touchedWheel_.reset();
    double moved = convertFromWindow(touch.windowLocation).y - touchStart_.y;
    dragOffset_ = 0;
    setNeedsDisplay();
    // Dragging down brings earlier rows to the middle; a tap brings the tapped row there.
    double rows = std::abs(moved) < kTapSlop ? (touchStart_.y - bounds().midY()) / kRowHeight
                                             : -moved / kRowHeight;
    // A drag of 80 down gives -80/36, about -2.2, rounded to -2, two rows earlier; a tap 36 above
    // the middle gives -1, the row shown just above.
    int steps = static_cast<int>(std::lround(rows));
    if (steps != 0) {
        pick(turned(wheel, steps));
    }
}

bool DatePicker::scrollWheel(Point windowLocation, double /*dx*/, double dy) {
    auto index = wheelAt(convertFromWindow(windowLocation));
    if (!index) {
        return false;
    }
    // Moving the pointer onto another wheel focuses it and drops the notch fraction gathered for
    // the old one.
    if (*index != focusedWheel_) {
        focusedWheel_ = *index;
        wheelNotches_ = 0;
        setNeedsDisplay();
    }
    // A notch turns a row; a wheel turned away from the person brings earlier rows, as a drag
    // down does. Parts of a notch (a touchpad) add up.
    wheelNotches_ += dy;
    // Three touchpad events of 0.4 add up to 1.2; the whole 1 turns the wheel one row earlier and
    // 0.2 waits for the next event.
    double whole = std::trunc(wheelNotches_);
    wheelNotches_ -= whole;
    turn(*index, -static_cast<int>(whole));
    return true;
}

// Focus and the arrow keys.

bool DatePicker::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    // A picker outside a window cannot take focus, and FirstResponder may refuse as well; only a
    // successful take redraws the focus shading.
    if (!window() ||
        !FirstResponder::take(std::static_pointer_cast<DatePicker>(shared_from_this()))) {
        return false;
    }
    setNeedsDisplay();
    return true;
}

bool DatePicker::resignFirstResponder() {
    // Never refuses: it always resigns and answers true.
    forceResignFirstResponder();
    return true;
}

void DatePicker::forceResignFirstResponder() {
    if (isFirstResponder()) {
        FirstResponder::release(*this);
        setNeedsDisplay();
    }
}

bool DatePicker::isFirstResponder() const {
    return FirstResponder::currentView().get() == this;
}

void DatePicker::didMoveToWindow() {
    // Leaving the window drops focus so FirstResponder no longer points at a picker outside any
    // window.
    if (!window()) {
        forceResignFirstResponder();
    }
}

bool DatePicker::pressArrow(ArrowKey key) {
    std::size_t count = wheels().size();
    if (count == 0) {
        return false;
    }
    // The focus index can outlast a mode change to fewer wheels, so it is pulled back to the last
    // wheel first.
    focusedWheel_ = std::min(focusedWheel_, count - 1);
    switch (key) {
        case ArrowKey::Up:
            // Up brings the earlier row shown above the middle, Down the later one; Left and Right
            // stop at the ends.
            turn(focusedWheel_, -1);
            break;
        case ArrowKey::Down:
            turn(focusedWheel_, 1);
            break;
        case ArrowKey::Left:
            focusedWheel_ = focusedWheel_ == 0 ? 0 : focusedWheel_ - 1;
            break;
        case ArrowKey::Right:
            focusedWheel_ = std::min(focusedWheel_ + 1, count - 1);
            break;
    }
    setNeedsDisplay();
    return true;
}

void DatePicker::touchesCancelled(const Touch& touch) {
    Control::touchesCancelled(touch);
    touchedWheel_.reset();
    dragOffset_ = 0;
    setNeedsDisplay();
}

void DatePicker::draw(Canvas& canvas) {
    double middle = bounds().midY();
    auto list = wheels();
    auto rects = wheelRects();
    double half = kRowHeight / 2;
    if (isFirstResponder() && focusedWheel_ < rects.size()) {
        const Rect& focused = rects[focusedWheel_];
        canvas.fillRect({focused.minX(), middle - half, focused.width(), kRowHeight}, kFocusColor);
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Only the touched wheel follows the finger; the others draw at rest.
        double offset = touchedWheel_ == i ? dragOffset_ : 0;
        drawWheel(canvas, list[i], rects[i], offset);
    }
    canvas.drawLine({bounds().minX(), middle - half}, {bounds().maxX(), middle - half}, kLineColor,
                    0.5);
    canvas.drawLine({bounds().minX(), middle + half}, {bounds().maxX(), middle + half}, kLineColor,
                    0.5);
}

void DatePicker::drawWheel(Canvas& canvas, Wheel wheel, const Rect& rect, double offset) const {
    // While dragging, the rows follow the finger by whole rows and the remainder.
    int shift = static_cast<int>(std::floor(offset / kRowHeight));
    double rest = offset - shift * kRowHeight;
    double middle = bounds().midY();
    for (int row = -kRowsAroundMiddle - 1; row <= kRowsAroundMiddle + 1; ++row) {
        Date shown = row - shift == 0 ? date_ : turned(wheel, row - shift);
        double centreY = middle + row * kRowHeight + rest;
        // The row within half a row of the middle is drawn larger and darker as the selected one.
        bool selected = std::abs(centreY - middle) < kRowHeight / 2;
        double size = selected ? 21 : 18;
        TextStyle style{Font::system(size), selected ? kSelectedColor : kOtherColor,
                        TextAlignment::Center, 1, LineBreakMode::Clip};
        Rect box{rect.minX() + 4, centreY - kRowHeight / 2, rect.width() - 8, kRowHeight};
        canvas.drawText(rowText(wheel, shown), box, style);
    }
}

}  // namespace ui
