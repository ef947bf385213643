/*
 * Tests the busy indicator shown through CommonFunc. BusyIndicatorTest covers the window with one
 * button and counts the taps that reach it, so a shown indicator is detected by swallowed taps.
 * The tests cover a single uncounted show and hide, and holds from requests::BusyIndicator that
 * keep the indicator up against a hide by hand. They also cover its stacking among overlays, the
 * progress-bar form, and showing it on a given view instead of the window. indicator() looks the
 * HUD up on the window anew on each call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CommonTestSupport.h"
#include "common/CommonFunc.h"
#include "common/SmartUI.h"
#include "requests/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/ProgressHUD.h"
#include "ui/ViewController.h"

namespace {

using common::CommonFunc;

// A screen with one button filling the window, counting its taps.
class BusyIndicatorTest : public common_test::KeyWindowTest {
  protected:
    void SetUp() override {
        KeyWindowTest::SetUp();
        auto screen = ui::ViewController::create();
        window->setRootViewController(screen);
        // The button is sized to the window's bounds, so a tap inside the window reaches it unless
        // something lies above it.
        button = ui::Button::create(ui::ButtonType::Custom, window->bounds());
        button->addTarget(ui::ControlEvent::TouchUpInside, [this](ui::Control&) { ++taps; });
        screen->view()->addSubview(button);
    }

    std::shared_ptr<ui::ProgressHUD> indicator() const { return ui::ProgressHUD::hudFor(*window); }
    // A point inside the button, which covers the whole window.
    void tapScreen() { window->tap({160, 284}); }

    std::shared_ptr<ui::Button> button;
    int taps = 0;
};

TEST_F(BusyIndicatorTest, ShownItCoversTheWindowAndTakesTheTaps) {
    CommonFunc::showHUD(true);
    auto hud = indicator();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->isShown());
    EXPECT_EQ(hud->labelText(), "Loading");
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::Indeterminate);
    EXPECT_EQ(hud->progress(), 0);
    // The HUD covers exactly the window's bounds, so no tap gets past it to the button.
    EXPECT_EQ(hud->frameInWindow(), window->bounds());

    tapScreen();
    EXPECT_EQ(taps, 0);
    CommonFunc::showHUD(false);
    tapScreen();
    EXPECT_EQ(taps, 1);
}

TEST_F(BusyIndicatorTest, IsNotCountedSoOneHideUndoesTwoShows) {
    CommonFunc::showHUD(true);
    CommonFunc::showHUD(true);
    CommonFunc::showHUD(false);
    auto hud = indicator();
    ASSERT_TRUE(hud) << "the indicator stays on the window, hidden";
    EXPECT_FALSE(hud->isShown());
    tapScreen();
    EXPECT_EQ(taps, 1);
    CommonFunc::showHUD(true);
    // Later shows reuse the same object rather than making a new one.
    EXPECT_EQ(indicator(), hud) << "one indicator for the whole run";
    EXPECT_TRUE(hud->isShown());
    CommonFunc::showHUD(false);
}

TEST_F(BusyIndicatorTest, AHoldKeepsItUpAgainstAHideByHandAndTheLastHoldLowersIt) {
    // make_optional lets the first hold be dropped early with reset, which ends that hold.
    auto first = std::make_optional(requests::BusyIndicator::hold());
    auto second = requests::BusyIndicator::hold();
    // A hide by hand while holds exist leaves the indicator shown.
    CommonFunc::showHUD(false);
    ASSERT_TRUE(indicator());
    EXPECT_TRUE(indicator()->isShown());
    // Dropping one of two holds keeps the indicator up, and taps are still swallowed.
    first.reset();
    EXPECT_TRUE(indicator()->isShown());
    tapScreen();
    EXPECT_EQ(taps, 0);

    // Shown by hand, it outlives the last hold until the hand hides it.
    CommonFunc::showHUD(true);
    second.release();
    EXPECT_TRUE(indicator()->isShown());
    CommonFunc::showHUD(false);
    EXPECT_FALSE(indicator()->isShown());
    second.release();  // a second release lets nothing else go
    tapScreen();
    EXPECT_EQ(taps, 1);
}

TEST_F(BusyIndicatorTest, HideBeforeAnyShowChangesNothing) {
    // The overlay count is taken first so the test can see that a hide with no earlier show adds
    // nothing.
    auto overlays = window->overlayLayer()->subviews().size();
    CommonFunc::showHUD(false);
    EXPECT_EQ(window->overlayLayer()->subviews().size(), overlays);
    EXPECT_EQ(indicator(), nullptr);
    tapScreen();
    EXPECT_EQ(taps, 1);
}

TEST_F(BusyIndicatorTest, ShowingAgainMovesItAboveLaterOverlays) {
    CommonFunc::showHUD(true);
    auto later = ui::View::create({0, 0, 10, 10});
    window->addOverlay(later);
    CommonFunc::showHUD(true);
    // The second show puts the indicator back as the last overlay, above the view added after the
    // first show.
    EXPECT_EQ(window->overlayLayer()->subviews().back(), indicator());
    CommonFunc::showHUD(false);
}

TEST_F(BusyIndicatorTest, NothingHappensWithoutAWindow) {
    // With no window, show does nothing and no indicator is found.
    ui::Application::shared().reset();
    CommonFunc::showHUD(true);
    EXPECT_EQ(indicator(), nullptr);
}

TEST_F(BusyIndicatorTest, ProgressBarFormShowsTheProgressGiven) {
    CommonFunc::showHUD_withProgressBar(true, true);
    auto hud = indicator();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::Determinate);
    // Progress set through updateHUBProgress is read back from the HUD unchanged.
    CommonFunc::updateHUBProgress(0.4);
    EXPECT_DOUBLE_EQ(hud->progress(), 0.4);
    // Showing starts again from nothing, with the spinning mark unless a bar is asked for.
    CommonFunc::showHUD(true);
    EXPECT_EQ(hud->progress(), 0);
    EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::Indeterminate);
    CommonFunc::showHUD(false);
}

TEST_F(BusyIndicatorTest, OnAGivenViewItCoversThatViewOnly) {
    auto panel = ui::View::create({0, 300, 320, 268});
    window->addSubview(panel);
    // Shown on the panel, the HUD fills the panel's bounds and cannot be found on the window.
    CommonFunc::showHUD_toView(true, *panel);
    auto hud = ui::ProgressHUD::hudFor(*panel);
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->isShown());
    EXPECT_EQ(hud->frame(), panel->bounds());
    EXPECT_EQ(indicator(), nullptr);

    // Showing on the window afterwards moves the same indicator off the panel.
    CommonFunc::showHUD(true);
    EXPECT_EQ(indicator(), hud) << "the one indicator moves to the window";
    EXPECT_EQ(ui::ProgressHUD::hudFor(*panel), nullptr);
    CommonFunc::showHUD(false);
}

}  // namespace
