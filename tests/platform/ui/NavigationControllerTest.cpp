/*
 * Tests a navigation stack's pushes, pops and stack replacement, the order of appearance callbacks
 * each one sends, and its bar's back button, title, items and placement of content. Each screen is
 * a RecordingViewController whose callbacks land in a shared event log as "name.event". takeLog
 * returns the entries so far and clears them, so each check sees only the events since the last
 * call. The fixture shows a stack rooted at screen A as the window's root.
 */
#include "ui/NavigationController.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "ui/NavigationItem.h"

namespace {

using ui::NavigationController;
using ui::Rect;
using uitest_support::EventLog;
using uitest_support::RecordingViewController;

class NavigationControllerTest : public uitest_support::ScreenTest {
  protected:
    // A navigation stack with a root screen "A", shown as the window's root.
    void SetUp() override {
        ScreenTest::SetUp();
        root_ = screen("A");
        navigation_ = NavigationController::create(root_);
        window_->setRootViewController(navigation_);
        // This drops A's own load and appear events, so each test starts from an empty log.
        takeLog();
    }

    std::shared_ptr<RecordingViewController> root_;
    std::shared_ptr<NavigationController> navigation_;
};

TEST_F(NavigationControllerTest, PushLoadsTheNewScreenThenRunsThePlatformOrder) {
    auto b = screen("B");
    navigation_->push(b, true);
    // The new screen loads before anything else. Both will-events then come before both
    // did-events, with the old top first in each pair.
    EXPECT_EQ(takeLog(), (EventLog{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear",
                                   "B.didAppear"}));
    EXPECT_TRUE(navigation_->lastTransitionAnimated());
    EXPECT_EQ(navigation_->topViewController(), b);
    EXPECT_EQ(b->navigationController(), navigation_);
    EXPECT_TRUE(b->view()->isDescendantOf(*window_));
    // Only the top screen's view is in the window.
    EXPECT_FALSE(root_->view()->isDescendantOf(*window_));
}

TEST_F(NavigationControllerTest, PopShowsTheScreenBelowAndLetsThePoppedOneGo) {
    navigation_->push(screen("B"), true);
    takeLog();
    std::weak_ptr<ui::ViewController> popped = navigation_->pop(false);
    EXPECT_EQ(takeLog(),
              (EventLog{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    EXPECT_FALSE(navigation_->lastTransitionAnimated());
    // The stack held the only strong reference to B, so popping releases it.
    EXPECT_TRUE(popped.expired());
    EXPECT_TRUE(root_->view()->isDescendantOf(*window_));
    EXPECT_EQ(navigation_->pop(true), nullptr) << "the root is never popped";
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(NavigationControllerTest, PopToRootTellsOnlyTheTopAndTheRoot) {
    auto b = screen("B");
    auto c = screen("C");
    navigation_->push(b, false);
    navigation_->push(c, false);
    takeLog();
    auto popped = navigation_->popToRoot(true);
    // Popped screens come back bottom first, B then C.
    EXPECT_EQ(popped, (NavigationController::Stack{b, c}));
    // B, in the middle, never appeared, so it gets no events.
    EXPECT_EQ(takeLog(),
              (EventLog{"C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear"}));
    // Popped screens lose both their parent and their navigation controller.
    EXPECT_EQ(b->navigationController(), nullptr);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_TRUE(navigation_->popToRoot(true).empty());
}

TEST_F(NavigationControllerTest, PopToAScreenInTheMiddle) {
    auto b = screen("B");
    auto c = screen("C");
    navigation_->push(b, false);
    navigation_->push(c, false);
    takeLog();
    EXPECT_EQ(navigation_->popTo(b, true), (NavigationController::Stack{c}));
    EXPECT_EQ(takeLog(),
              (EventLog{"C.willDisappear", "B.willAppear", "C.didDisappear", "B.didAppear"}));
    // Popping to a screen that is not on the stack pops nothing and leaves the stack as it was.
    EXPECT_TRUE(navigation_->popTo(screen("stranger"), true).empty());
    EXPECT_EQ(navigation_->topViewController(), b);
}

TEST_F(NavigationControllerTest, SettingTheStackShowsOnlyTheNewTop) {
    auto x = screen("X");
    auto y = screen("Y");
    navigation_->setViewControllers({x, nullptr, y, y}, false);
    // The null entry and the second y are dropped, and the first of each screen keeps its order.
    EXPECT_EQ(navigation_->viewControllers(), (NavigationController::Stack{x, y}));
    EXPECT_EQ(takeLog(), (EventLog{"Y.load", "A.willDisappear", "Y.willAppear", "A.didDisappear",
                                   "Y.didAppear"}));
    EXPECT_FALSE(x->isViewLoaded()) << "screens under the top load when they are shown";
    EXPECT_EQ(root_->parent(), nullptr);
    EXPECT_EQ(x->navigationController(), navigation_);

    navigation_->setViewControllers({root_, y}, true);
    EXPECT_TRUE(takeLog().empty()) << "the top stays, so nobody appears or disappears";
    // The animated flag is still recorded even though nothing moved.
    EXPECT_TRUE(navigation_->lastTransitionAnimated());
}

TEST_F(NavigationControllerTest, ScreensThatCannotBePushedAreRefused) {
    navigation_->push(nullptr, true);
    navigation_->push(root_, true);
    navigation_->push(NavigationController::create(screen("inner")), true);
    // A null screen, a screen already on the stack and another navigation controller are all
    // refused, which leaves only the root.
    EXPECT_EQ(navigation_->viewControllers().size(), 1u);
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(NavigationControllerTest, OffTheWindowOnlyTheStackChangesUntilItIsShown) {
    window_->setRootViewController(screen("other"));
    takeLog();
    auto b = screen("B");
    navigation_->push(b, true);
    // Off the window a push loads B but sends no appearance events. Those come when the stack is
    // shown again, and only for its top.
    EXPECT_EQ(takeLog(), (EventLog{"B.load"}));
    window_->setRootViewController(navigation_);
    EXPECT_EQ(takeLog(), (EventLog{"other.willDisappear", "B.willAppear", "other.didDisappear",
                                   "B.didAppear"}));
}

TEST_F(NavigationControllerTest, AnUnshownStackLoadsNothing) {
    auto a = screen("lonely");
    auto navigation = NavigationController::create(a);
    navigation->push(screen("B"), false);
    // This stack is never shown, so not even the root's view loads.
    EXPECT_FALSE(a->isViewLoaded());
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(NavigationControllerTest, TheDefaultBackButtonIsTitledAfterTheScreenBelowAndPops) {
    root_->setTitle("Home");
    navigation_->push(screen("B"), false);
    auto back = navigation_->navigationBar()->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->visibleText(), "Home");
    takeLog();
    tapOn(*back);
    EXPECT_EQ(navigation_->topViewController(), root_);
    EXPECT_TRUE(navigation_->lastTransitionAnimated());
    EXPECT_EQ(takeLog(),
              (EventLog{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    // With only the root left there is no back button.
    EXPECT_EQ(navigation_->navigationBar()->backButton(), nullptr);
}

TEST_F(NavigationControllerTest, BackButtonAppearsOnlyWhenNothingElseTakesItsPlace) {
    struct Case {
        const char* name;
        void (*prepare)(ui::NavigationItem& below, ui::NavigationItem& top);
        bool shown;
        const char* title;
    };
    // The screen below's back item wins over its title. The top hiding the back button, or having
    // a left item, removes it. An untitled screen below gives "Back". prepare runs after the stack
    // is set, so these cases also show that the bar follows item changes made later.
    const Case cases[] = {
        {"untitled screen below", [](auto&, auto&) {}, true, "Back"},
        {"back item of the screen below",
         [](auto& below, auto&) {
             below.setTitle("Home");
             below.setBackBarButtonItem(ui::BarButtonItem::withTitle("Return", {}));
         },
         true, "Return"},
        {"top hides it", [](auto&, auto& top) { top.setHidesBackButton(true); }, false, ""},
        {"top has a left item",
         [](auto&, auto& top) {
             top.setLeftBarButtonItem(
                 ui::BarButtonItem::withCustomView(ui::View::create({0, 0, 30, 30})));
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto below = screen("below");
        auto top = screen("top");
        navigation_->setViewControllers({below, top}, false);
        c.prepare(*below->navigationItem(), *top->navigationItem());
        auto back = navigation_->navigationBar()->backButton();
        ASSERT_EQ(back != nullptr, c.shown);
        if (back) {
            EXPECT_EQ(back->visibleText(), c.title);
        }
    }
}

TEST_F(NavigationControllerTest, TheBarShowsTheTopItemAndFollowsItsChanges) {
    auto b = screen("B");
    int pressed = 0;
    auto save = ui::BarButtonItem::withTitle("Save", [&] { ++pressed; });
    b->navigationItem()->setRightBarButtonItem(save);
    b->setTitle("Details");
    navigation_->push(b, false);
    const auto& bar = navigation_->navigationBar();
    ASSERT_NE(bar->titleView(), nullptr);
    EXPECT_EQ(bar->titleView()->visibleText(), "Details");

    b->setTitle("Edited");
    // The title view follows the screen's title after the screen is shown.
    EXPECT_EQ(bar->titleView()->visibleText(), "Edited");
    ASSERT_EQ(bar->rightViews().size(), 1u);
    tapOn(*bar->rightViews()[0]);
    EXPECT_EQ(pressed, 1);

    save->setEnabled(false);
    tapOn(*bar->rightViews()[0]);
    EXPECT_EQ(pressed, 1) << "a disabled item does nothing";
}

TEST_F(NavigationControllerTest, ContentStartsBelowAnOpaqueBarAndUnderATranslucentOrHiddenOne) {
    struct Case {
        bool translucent;
        bool hidden;
        Rect frame;
    };
    for (const Case& c :
         {Case{false, false, {0, 64, 320, 504}}, Case{true, false, {0, 0, 320, 568}},
          Case{false, true, {0, 0, 320, 568}}}) {
        SCOPED_TRACE(testing::Message()
                     << "translucent " << c.translucent << " hidden " << c.hidden);
        navigation_->navigationBar()->setTranslucent(c.translucent);
        navigation_->setNavigationBarHidden(c.hidden, false);
        window_->layoutIfNeeded();
        EXPECT_EQ(root_->view()->frame(), c.frame);
        // Hiding the bar leaves its frame where it was.
        EXPECT_EQ(navigation_->navigationBar()->frame(), (Rect{0, 20, 320, 44}));
    }
}

// A screen that makes the bar opaque while it loads, as the application's screens do.
class OpaqueBarScreen : public ui::ViewController {
  protected:
    // This calls navigationController(), so the stack must attach the screen before it loads the
    // screen's view.
    void viewDidLoad() override { navigationController()->navigationBar()->setTranslucent(false); }
};

TEST_F(NavigationControllerTest, ABarMadeOpaqueWhileLoadingPlacesThePushedScreenBelowIt) {
    auto opaque = ui::ViewController::make<OpaqueBarScreen>();
    navigation_->push(opaque, true);
    // The pushed screen is placed after its viewDidLoad has run, so the bar's new opacity counts.
    EXPECT_EQ(opaque->view()->frame(), (Rect{0, 64, 320, 504}));
}

TEST_F(NavigationControllerTest, TheStackFollowsItsContainerOffAndOnTheScreen) {
    navigation_->push(screen("B"), false);
    takeLog();
    window_->setRootViewController(screen("C"));
    // Only B, the top screen, gets events; A under it gets none.
    EXPECT_EQ(takeLog(), (EventLog{"C.load", "B.willDisappear", "C.willAppear", "B.didDisappear",
                                   "C.didAppear"}));
}

// A screen that, on coming back into view, replaces the stack it sits in, as a screen that
// rebuilds its navigation after a change elsewhere would.
class StackReplacingScreen : public ui::ViewController {
  public:
    std::shared_ptr<ui::ViewController> replacement;

  protected:
    void viewWillAppear(bool) override {
        // std::exchange clears the field before the stack changes, so only the first appearance
        // after the field is set replaces the stack, even if that change makes this screen appear
        // again.
        if (auto next = std::exchange(replacement, nullptr)) {
            // shared_from_this keeps this screen at the bottom, under the replacement.
            navigationController()->setViewControllers({shared_from_this(), next}, false);
        }
    }
};

TEST_F(NavigationControllerTest, AScreenMayReplaceTheStackWhileAPopBringsItBack) {
    auto replacing = ui::ViewController::make<StackReplacingScreen>();
    auto replacement = screen("R");
    for (bool toRoot : {false, true}) {
        SCOPED_TRACE(toRoot ? "popToRoot" : "pop");
        navigation_->setViewControllers({replacing, screen("B")}, false);
        replacing->replacement = replacement;
        if (toRoot) {
            navigation_->popToRoot(false);
        } else {
            navigation_->pop(false);
        }
        // The pop made this screen the top, and its viewWillAppear swapped in R. R's view ends up
        // in the window, and the replacing screen's view does not.
        EXPECT_EQ(navigation_->viewControllers(),
                  (NavigationController::Stack{replacing, replacement}));
        EXPECT_TRUE(replacement->view()->isDescendantOf(*window_));
        EXPECT_FALSE(replacing->view()->isDescendantOf(*window_));
    }
}

}  // namespace
