/*
 * Tests the date picker in date-and-time mode: the texts its wheels show, drags and taps through
 * the window, and when ValueChanged is sent. The fixture fixes the present time and uses a virtual
 * clock before creating the picker, and changes_ counts every ValueChanged.
 */
#include "ui/DatePicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Calendar.h"
#include "foundation/DateFormatter.h"
#include "foundation/RunLoop.h"
#include "ui/Window.h"

namespace {

using foundation::Date;
using ui::DatePicker;

// A picker as the time panels make it, on a window, at a pinned present moment of
// 2026-12-12 (a Saturday) 23:30 in the device's zone.
class DatePickerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        foundation::RunLoop::main().reset();
        foundation::RunLoop::main().useVirtualClock();
        // Now is fixed before the picker is made, since the picker starts at now; TearDown
        // restores the real clock.
        Date::setNowForTesting(at(12, 23, 30));
        window_ = ui::Window::create({0, 0, 320, 568});
        picker_ = DatePicker::create({10, 368, 300, 180});
        picker_->setMode(ui::DatePickerMode::DateAndTime);
        picker_->setLocale("zh_CN");
        picker_->addTarget(ui::ControlEvent::ValueChanged, [this](ui::Control&) { ++changes_; });
        window_->addSubview(picker_);
    }
    void TearDown() override {
        Date::resetNowForTesting();
        foundation::RunLoop::main().reset();
    }

    Date at(int day, int hour, int minute) const {
        // The calendar's result is dereferenced without a check, so only valid dates may be asked
        // for.
        return *calendar_.date({2026, 12, day, hour, minute, 0, 0});
    }
    std::string shown() const {
        return foundation::DateFormatter("yyyy-MM-dd HH:mm").format(picker_->date());
    }
    // A finger on the wheel whose middle is at `x`, dragged by `dy` points.
    void drag(double x, double dy) {
        // The finger starts on the picker's vertical middle, where the selected row sits, and
        // reaches dy in two equal steps.
        double middle = picker_->frameInWindow().midY();
        window_->touchDown({x, middle});
        window_->touchMove({x, middle + dy / 2});
        window_->touchMove({x, middle + dy});
        window_->touchUp({x, middle + dy});
    }

    foundation::Calendar calendar_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<DatePicker> picker_;
    int changes_ = 0;
};

// The wheels' middles: day in the left half, hour and minute in the right quarters.
constexpr double kDayX = 80;
constexpr double kHourX = 200;
constexpr double kMinuteX = 280;

TEST_F(DatePickerTest, StartsNowShowingTodayAndSettingInCodeSendsNothing) {
    EXPECT_EQ(shown(), "2026-12-12 23:30");
    EXPECT_EQ(picker_->selectedTexts(), (std::vector<std::string>{"今天", "23", "30"}));

    picker_->setDate(at(13, 8, 5));
    EXPECT_EQ(picker_->selectedTexts(), (std::vector<std::string>{"12月13日 周日", "08", "05"}));
    // setDate from code sends no ValueChanged.
    EXPECT_EQ(changes_, 0);
}

TEST_F(DatePickerTest, TurningAWheelByThePersonSendsOneChange) {
    struct Case {
        const char* what;
        double x;
        double dy;
        const char* expected;
    };
    // Dragging up by n rows adds n: minute 30 up 2 gives 32. Down 31 rows from 30 wraps to 59
    // without changing the hour. Hour 23 up one wraps to 00 without changing the day. Day 12 up 3
    // gives 15.
    const Case cases[] = {
        {"minute wheel up two rows", kMinuteX, -2 * DatePicker::kRowHeight, "2026-12-12 23:32"},
        {"minute wheel down past the hour", kMinuteX, 31 * DatePicker::kRowHeight,
         "2026-12-12 23:59"},
        {"hour wheel round midnight keeps the day", kHourX, -DatePicker::kRowHeight,
         "2026-12-12 00:30"},
        {"day wheel up keeps the time", kDayX, -3 * DatePicker::kRowHeight, "2026-12-15 23:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        picker_->setDate(at(12, 23, 30));
        changes_ = 0;
        drag(c.x, c.dy);
        EXPECT_EQ(shown(), c.expected);
        EXPECT_EQ(changes_, 1);
    }
}

TEST_F(DatePickerTest, ATapOnARowBelowTheMiddleTurnsToItAndATapOnTheMiddleDoesNothing) {
    double middle = picker_->frameInWindow().midY();
    // A tap one row below the middle turns the hour wheel to that row, from 23 to 00.
    window_->tap({kHourX, middle + DatePicker::kRowHeight});
    EXPECT_EQ(shown(), "2026-12-12 00:30");
    window_->tap({kHourX, middle});
    window_->tap({kHourX, middle + 2});
    // Taps on the middle, and 2 points below it within the same row, send nothing, so the count
    // stays at one.
    EXPECT_EQ(changes_, 1);
}

TEST_F(DatePickerTest, PickingSendsOnlyWhenTheValueChangesAndStaysWithinTheLimits) {
    picker_->pick(picker_->date());
    EXPECT_EQ(changes_, 0);

    picker_->setMinimumDate(at(12, 23, 0));
    picker_->pick(at(1, 9, 0));
    // A pick before the minimum is clamped to it: December 1 09:00 becomes December 12 23:00, a
    // change, so one ValueChanged is sent.
    EXPECT_EQ(shown(), "2026-12-12 23:00");
    EXPECT_EQ(changes_, 1);
}

}  // namespace
