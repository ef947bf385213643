/*
 * Checks transient message views. Toast::show adds a toast to the given view, centred at a point,
 * and the main run loop's clock takes it away once its duration has passed. A new toast removes
 * the one still showing, even when the two are on different views. The fixture's view_ is a
 * 320x504 view at y 64, and the tests move time on by calling RunLoop::main().advance.
 */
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
    // With no duration given, the toast is still there at 2.99 s and gone by 3.01 s.
    RunLoop::main().advance(2.99);
    EXPECT_EQ(toast->superview(), view_);
    RunLoop::main().advance(0.02);
    EXPECT_EQ(toast->superview(), nullptr);
}

// Three messages in three seconds: each replaces the one before, on its view or on another
// screen's, and the last leaves on its own time.
TEST_F(ToastTest, ANewToastReplacesTheOneStillShowing) {
    auto other = ui::View::create({0, 64, 320, 504});
    auto first = Toast::show(*view_, "订单金额未满100元", {160, 284});
    RunLoop::main().advance(1.0);
    // The second toast takes the first one's place on the same view.
    auto second = Toast::show(*view_, "优惠券使用成功", {160, 284});
    EXPECT_EQ(view_->subviews(), (std::vector<std::shared_ptr<ui::View>>{second}));
    RunLoop::main().advance(1.0);
    // A toast on another view still removes the one on view_.
    auto third = Toast::show(*other, "优惠券已删除", {160, 284});
    EXPECT_TRUE(view_->subviews().empty());
    EXPECT_EQ(other->subviews(), (std::vector<std::shared_ptr<ui::View>>{third}));
    // The third toast leaves on its own clock, counted from when it was shown and not from the
    // earlier toasts: it is still there at 2.9 s and gone by 3.1 s.
    RunLoop::main().advance(2.9);
    EXPECT_EQ(third->superview(), other);
    RunLoop::main().advance(0.2);
    EXPECT_TRUE(other->subviews().empty());
}

TEST_F(ToastTest, ACustomViewSitsAboveTheText) {
    auto icon = ui::View::create({0, 0, 40, 40});
    auto toast = Toast::show(*view_, "done", {100, 100}, 1.0, icon);
    EXPECT_EQ(icon->superview(), toast);
    // The icon is stacked above the text, so the toast is at least as tall as the two together.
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
        // Only the view holds the toast, so freeing the view frees the toast too, even though its
        // removal is still pending.
        toast = Toast::show(*view, "bye", {50, 50});
    }
    EXPECT_TRUE(toast.expired());
    // Runs the clock past the default duration after the toast is gone.
    RunLoop::main().advance(3.0);
}

}  // namespace
