#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Calendar.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "ui/Control.h"
#include "ui/Responder.h"

namespace ui {

enum class DatePickerMode { Time, Date, DateAndTime };

// Picks a moment on wheels, in the device's time zone: in date-and-time mode a day wheel
// ("12月12日 周六", "今天"), an hour wheel and a minute wheel. It starts at the present moment.
// Turning a wheel (dragging it, or tapping a row above or below the middle) sends ValueChanged
// once when it comes to rest on another value; setting the date in code sends nothing. The
// hour and minute wheels go round without changing the day. At a desktop the mouse wheel turns
// the wheel under the pointer a row per notch, and a touched picker takes the keyboard focus:
// the up and down keys turn its chosen wheel (shaded), left and right choose another.
class DatePicker : public Control, public Responder {
  public:
    static constexpr double kRowHeight = 36;

    static std::shared_ptr<DatePicker> create(const Rect& frame = {});

    foundation::Date date() const { return date_; }
    // Sends nothing; the value is held within the minimum and maximum.
    void setDate(foundation::Date date, bool animated = false);
    DatePickerMode mode() const { return mode_; }
    void setMode(DatePickerMode mode);
    // The locale of the wheels' texts ("zh_CN").
    const std::string& locale() const { return locale_; }
    void setLocale(const std::string& locale);
    const std::optional<foundation::Date>& minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<foundation::Date> date);
    const std::optional<foundation::Date>& maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<foundation::Date> date);

    // Turns the wheels to `date` as a person would: the value becomes `date` (held within the
    // limits) and ValueChanged is sent once when that changed it. For the test driver and flows.
    void pick(foundation::Date date);

    // What the wheels show in the middle row, left to right ("12月12日 周六", "09", "05").
    std::vector<std::string> selectedTexts() const;

    std::string className() const override { return "UIDatePicker"; }
    std::string visibleText() const override;
    void draw(Canvas& canvas) override;

    void touchesBegan(const Touch& touch) override;
    void touchesMoved(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch& touch) override;
    bool scrollWheel(Point windowLocation, double dx, double dy) override;

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void forceResignFirstResponder() override;
    bool isFirstResponder() const override;
    bool showsKeyboard() const override { return false; }
    bool takesText() const override { return false; }
    bool pressArrow(ArrowKey key) override;
    void insertText(const std::string& /*utf8*/) override {}
    void deleteBackward() override {}
    void pressReturn() override {}

  protected:
    explicit DatePicker(const Rect& frame);

    void didMoveToWindow() override;

  private:
    enum class Wheel { Day, Hour, Minute };

    std::vector<Wheel> wheels() const;
    // The wheel's share of the width, left to right.
    std::vector<Rect> wheelRects() const;
    // The wheel under a point of the picker's own coordinates.
    std::optional<std::size_t> wheelAt(Point point) const;
    // Turns the wheel at `index` by `rows` as a person would.
    void turn(std::size_t index, int rows);
    // `date_` with `wheel` turned by `rows`.
    foundation::Date turned(Wheel wheel, int rows) const;
    std::string rowText(Wheel wheel, foundation::Date date) const;
    foundation::Date clamped(foundation::Date date) const;
    void drawWheel(Canvas& canvas, Wheel wheel, const Rect& rect, double offset) const;
    void makeFormatters();

    foundation::Date date_;
    DatePickerMode mode_ = DatePickerMode::DateAndTime;
    std::string locale_;
    std::optional<foundation::Date> minimumDate_;
    std::optional<foundation::Date> maximumDate_;
    foundation::Calendar calendar_;
    std::unique_ptr<foundation::DateFormatter> dayFormatter_;
    std::unique_ptr<foundation::DateFormatter> dateFormatter_;

    // The wheel being turned and how far, while a finger is on it.
    std::optional<std::size_t> touchedWheel_;
    Point touchStart_;
    double dragOffset_ = 0;
    // The wheel the arrow keys turn, and the part of a notch the mouse wheel has turned.
    std::size_t focusedWheel_ = 0;
    double wheelNotches_ = 0;
};

}  // namespace ui
