/*
 * Tests a busy indicator shown over a whole window or over one view. It covers its host, blocks
 * taps on what is beneath, and keeps progress between 0 and 1. The fixture puts a panel with a
 * tap-counting button on the root screen, to check whether taps get through.
 */
#include "ui/ProgressHUD.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ControllerTestSupport.h"
#include "ui/Button.h"

namespace {

using ui::ProgressHUD;

class ProgressHUDTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window_->setRootViewController(screen("root"));
        const auto& content = window_->rootViewController()->view();
        content->addSubview(panel_);
        panel_->addSubview(button_);
        button_->addTarget(ui::ControlEvent::TouchUpInside, [this](ui::Control&) { ++taps_; });
    }

    std::shared_ptr<ui::View> panel_ = ui::View::create({0, 300, 320, 200});
    std::shared_ptr<ui::Button> button_ =
        ui::Button::create(ui::ButtonType::Custom, {10, 10, 100, 40});
    int taps_ = 0;
};

TEST_F(ProgressHUDTest, TheBusyIndicatorCoversTheWindowAndBlocksTapsWhileShown) {
    auto hud = ProgressHUD::create();
    hud->setLabelText("Loading");
    window_->addOverlay(hud);
    hud->show(false);
    hud->show(false);
    EXPECT_EQ(hud->frame(), window_->bounds());
    tapOn(*button_);
    EXPECT_EQ(taps_, 0);
    EXPECT_EQ(hud->visibleText(), "Loading");

    hud->hide(false);
    EXPECT_FALSE(hud->isShown());
    EXPECT_EQ(hud->superview(), window_->overlayLayer()) << "kept for the next show";
    tapOn(*button_);
    EXPECT_EQ(taps_, 1) << "one hide undoes any number of shows";
}

TEST_F(ProgressHUDTest, APerViewIndicatorCoversOnlyItsViewAndGoesAwayOnHide) {
    auto hud = ProgressHUD::showAddedTo(*panel_, true);
    // The indicator is sized to the panel's bounds, so only the panel is covered.
    EXPECT_EQ(hud->frame(), panel_->bounds());
    EXPECT_EQ(ProgressHUD::hudFor(*panel_), hud);
    tapOn(*button_);
    EXPECT_EQ(taps_, 0);

    EXPECT_TRUE(ProgressHUD::hideFor(*panel_, true));
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_FALSE(ProgressHUD::hideFor(*panel_, true)) << "nothing left to hide";
    tapOn(*button_);
    EXPECT_EQ(taps_, 1);
}

TEST_F(ProgressHUDTest, OnAWindowTheIndicatorJoinsTheOverlays) {
    auto hud = ProgressHUD::showAddedTo(*window_, false);
    // Given a window, the indicator goes into the overlay layer rather than among the window's own
    // views.
    EXPECT_EQ(hud->superview(), window_->overlayLayer());
    EXPECT_EQ(ProgressHUD::hudFor(*window_), hud);
    EXPECT_EQ(hud->className(), "MBProgressHUD");
}

TEST_F(ProgressHUDTest, ProgressStaysBetweenZeroAndOne) {
    auto hud = ProgressHUD::create();
    struct Case {
        double given;
        double kept;
    };
    // Values below 0 and above 1 clamp to the ends, and NaN becomes 0. EXPECT_EQ could not match a
    // kept NaN, since NaN never compares equal.
    for (const Case& c : {Case{0.25, 0.25}, Case{-1, 0}, Case{2, 1}, Case{std::nan(""), 0}}) {
        hud->setProgress(c.given);
        EXPECT_EQ(hud->progress(), c.kept) << c.given;
    }
}

}  // namespace
