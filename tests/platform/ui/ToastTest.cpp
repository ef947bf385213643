#include "ui/Toast.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"

namespace {

using foundation::RunLoop;
using ui::Toast;

class ToastTest : public uitest_support::ScreenTest {
  protected:
    std::shared_ptr<ui::View> view_ = ui::View::create({0, 64, 320, 504});
};

TEST_F(ToastTest, ShowsCentredAtThePointAndLeavesAfterItsDuration) {
    auto toast = Toast::show(*view_, "请输入用户名", {160, 284});
    EXPECT_EQ(toast->superview(), view_);
    EXPECT_EQ(toast->center(), (ui::Point{160, 284}));
    EXPECT_EQ(toast->visibleText(), "请输入用户名");
    EXPECT_FALSE(toast->frame().isEmpty());
    RunLoop::main().advance(2.99);
    EXPECT_EQ(toast->superview(), view_);
    RunLoop::main().advance(0.02);
    EXPECT_EQ(toast->superview(), nullptr);
}

TEST_F(ToastTest, OverlappingToastsLeaveEachOnItsOwnTime) {
    auto first = Toast::show(*view_, "one", {160, 284});
    RunLoop::main().advance(1.0);
    auto second = Toast::show(*view_, "two", {160, 284});
    EXPECT_EQ(view_->subviews(), (std::vector<std::shared_ptr<ui::View>>{first, second}));
    RunLoop::main().advance(2.5);
    EXPECT_EQ(view_->subviews(), (std::vector<std::shared_ptr<ui::View>>{second}));
    RunLoop::main().advance(1.0);
    EXPECT_TRUE(view_->subviews().empty());
}

TEST_F(ToastTest, ACustomViewSitsAboveTheText) {
    auto icon = ui::View::create({0, 0, 40, 40});
    auto toast = Toast::show(*view_, "done", {100, 100}, 1.0, icon);
    EXPECT_EQ(icon->superview(), toast);
    EXPECT_GE(toast->frame().height(),
              40 + ui::TextMeasurer::current().measure("done", {}, 0).height);
    RunLoop::main().advance(1.0);
    EXPECT_EQ(toast->superview(), nullptr);
}

TEST_F(ToastTest, ABadDurationFallsBackToTheDefault) {
    auto toast = Toast::show(*view_, "x", {0, 0}, -5);
    EXPECT_EQ(toast->duration(), Toast::kDefaultDuration);
}

TEST_F(ToastTest, AToastWhoseViewIsGoneIsSimplyReleased) {
    std::weak_ptr<Toast> toast;
    {
        auto view = ui::View::create({0, 0, 100, 100});
        toast = Toast::show(*view, "bye", {50, 50});
    }
    EXPECT_TRUE(toast.expired());
    RunLoop::main().advance(3.0);
}

}  // namespace
