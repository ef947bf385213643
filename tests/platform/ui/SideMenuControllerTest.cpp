/*
 * Checks a side menu controller that holds a navigation-wrapped home screen beside a menu. It
 * covers showing and hiding the menu, swapping the content screen, and the appearance callbacks
 * each step sends. Screens come from `screen(name)` and log events as "name.event"; `takeLog`
 * returns and clears that log. SetUp clears the log once the root controller is set, so each test
 * sees only its own events.
 */
#include "ui/SideMenuController.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "ui/NavigationController.h"

namespace {

using ui::NavigationController;
using ui::Rect;
using ui::SideMenuController;
using uitest_support::EventLog;

class SideMenuControllerTest : public uitest_support::ScreenTest {
  protected:
    // The shape the login builds: a home inside a navigation stack, beside a menu.
    void SetUp() override {
        ScreenTest::SetUp();
        home_ = NavigationController::create(screen("home"));
        menu_ = screen("menu");
        side_ = SideMenuController::create(home_, menu_);
        window_->setRootViewController(side_);
        // Drops the events from building and installing the controllers.
        takeLog();
    }

    std::shared_ptr<NavigationController> home_;
    std::shared_ptr<uitest_support::RecordingViewController> menu_;
    std::shared_ptr<SideMenuController> side_;
};

TEST_F(SideMenuControllerTest, TheMenuAppearsBesideTheShiftedContent) {
    EXPECT_FALSE(menu_->isViewLoaded()) << "the menu loads when first shown";
    side_->presentLeftMenuViewController();
    // A second present while the menu is already shown adds no events.
    side_->presentLeftMenuViewController();
    EXPECT_TRUE(side_->isMenuVisible());
    EXPECT_EQ(takeLog(), (EventLog{"menu.load", "menu.willAppear", "menu.didAppear"}));
    EXPECT_TRUE(menu_->view()->isDescendantOf(*window_));
    // The content view is pushed right by the reveal width, leaving part of it uncovered.
    EXPECT_EQ(home_->view()->frame().x(), SideMenuController::kMenuRevealWidth);
}

TEST_F(SideMenuControllerTest, ATapOnTheUncoveredContentHidesTheMenuAndTouchesNothingElse) {
    int taps = 0;
    auto button = ui::Button::create(ui::ButtonType::Custom, {0, 100, 320, 100});
    button->addTarget(ui::ControlEvent::TouchUpInside, [&](ui::Control&) { ++taps; });
    home_->topViewController()->view()->addSubview(button);
    side_->presentLeftMenuViewController();
    // Clears the present's events so the log below holds only the hide.
    takeLog();
    waitForTransition();
    // x 300 lands on the uncovered part of the home view, over the button; the tap hides the menu
    // and does not reach the button.
    window_->tap({300, 150});
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(side_->isMenuVisible());
    EXPECT_EQ(takeLog(), (EventLog{"menu.willDisappear", "menu.didDisappear"}));
    EXPECT_FALSE(menu_->view()->isDescendantOf(*window_));
    EXPECT_EQ(home_->view()->frame(), window_->bounds());
    waitForTransition();
    // With the menu gone and the transition over, the same point reaches the button.
    window_->tap({300, 150});
    EXPECT_EQ(taps, 1);
}

TEST_F(SideMenuControllerTest, SwappingTheContentSwapsScreensAndReleasesTheOldOneUnlessHeld) {
    side_->presentLeftMenuViewController();
    takeLog();
    auto billing = NavigationController::create(screen("billing"));
    std::weak_ptr<NavigationController> weakBilling = billing;
    // The new screen's events interleave with the old one's: its will-appear follows the other's
    // will-disappear, and both dids come after both wills.
    side_->setContentViewController(billing, true);
    side_->hideMenuViewController();
    EXPECT_EQ(takeLog(), (EventLog{"billing.load", "home.willDisappear", "billing.willAppear",
                                   "home.didDisappear", "billing.didAppear", "menu.willDisappear",
                                   "menu.didDisappear"}));
    EXPECT_EQ(home_->parent(), nullptr);
    EXPECT_EQ(billing->view()->frame(), window_->bounds());

    // Drops the test's own reference, so only the side menu still holds the billing stack and the
    // swap back must free it.
    billing.reset();
    side_->setContentViewController(home_, true);  // the back button's way home
    EXPECT_EQ(takeLog(), (EventLog{"billing.willDisappear", "home.willAppear",
                                   "billing.didDisappear", "home.didAppear"}));
    EXPECT_TRUE(weakBilling.expired());
    // Once put back, the home's top screen finds the side menu again.
    EXPECT_EQ(home_->topViewController()->sideMenuController(), side_);
}

TEST_F(SideMenuControllerTest, SettingTheSameContentOrNoneChangesNothing) {
    side_->setContentViewController(home_, true);
    // The same content, none, and the menu screen are all refused, as the unchanged content and
    // empty log show.
    side_->setContentViewController(nullptr, true);
    side_->setContentViewController(menu_, true);
    EXPECT_EQ(side_->contentViewController(), home_);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(SideMenuControllerTest, OffTheWindowTheMenuChangesWithoutCallbacks) {
    // Takes the side menu off the window: presenting still loads the menu view but sends no
    // appearance events, and hiding sends none.
    window_->setRootViewController(screen("login"));
    takeLog();
    side_->presentLeftMenuViewController();
    EXPECT_EQ(takeLog(), (EventLog{"menu.load"}));
    side_->hideMenuViewController();
    EXPECT_TRUE(takeLog().empty());
}

}  // namespace
