/*
 * Checks view controllers on a window: a view that loads lazily, titles, root swaps, finding
 * containers, modal presentation, touches passed on to a controller, and the whileAlive and
 * sharedAs helpers. ScreenTest's screen(name) makes a screen that logs entries such as "A.load",
 * and takeLog() returns the log and clears it, so a bare takeLog() call throws away setup events.
 * When one screen replaces another, the expected order is: the new one loads, the old one gets
 * willDisappear, the new one willAppear, the old one didDisappear, and the new one didAppear.
 */
#include "ui/ViewController.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "foundation/LogCapture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"
#include "ui/SideMenuController.h"

namespace {

using ui::NavigationController;
using ui::Rect;
using ui::SideMenuController;
using ui::ViewController;
using uitest_support::EventLog;

using ViewControllerTest = uitest_support::ScreenTest;

TEST_F(ViewControllerTest, TheViewLoadsOnceOnFirstAccessAtScreenSize) {
    auto a = screen("A");
    EXPECT_FALSE(a->isViewLoaded());
    // view() loads the view on first call and returns the same one after that; loadCount shows
    // that only one load happened.
    const auto& first = a->view();
    const auto& second = a->view();
    EXPECT_EQ(first, second);
    EXPECT_EQ(a->loadCount(), 1);
    // A view with no frame of its own takes the screen size.
    EXPECT_EQ(first->frame(), (Rect{0, 0, 320, 568}));
    EXPECT_TRUE(first->backgroundColor().isClear());
}

// A screen whose view is a label of its own making.
class LabelScreen : public ViewController {
  protected:
    // Overriding loadView replaces the view that would be made by default.
    void loadView() override { setView(ui::Label::create("hello")); }
};

TEST_F(ViewControllerTest, LoadViewMayProvideItsOwnView) {
    auto screen = ViewController::make<LabelScreen>();
    EXPECT_EQ(screen->view()->visibleText(), "hello");
}

TEST_F(ViewControllerTest, TheTitleNamesTheNavigationItem) {
    auto a = screen("A");
    a->setTitle("个人信息");
    EXPECT_EQ(a->navigationItem()->title(), "个人信息");
    a->navigationItem()->setTitle("other");
    // setTitle sets the item's title, but a title set on the item does not flow back to the
    // screen.
    EXPECT_EQ(a->title(), "个人信息") << "the item's title is its own";
}

TEST_F(ViewControllerTest, ReplacingTheWindowRootSwapsScreensAndReleasesTheOldTree) {
    auto a = screen("A");
    window_->setRootViewController(a);
    EXPECT_EQ(takeLog(), (EventLog{"A.load", "A.willAppear", "A.didAppear"}));

    auto b = screen("B");
    std::weak_ptr<ViewController> oldRoot = a;
    std::weak_ptr<ui::View> oldView = a->view();
    // From here on, only the window holds A and its view, so replacing the root must free both.
    a.reset();
    window_->setRootViewController(b);
    EXPECT_EQ(takeLog(), (EventLog{"B.load", "A.willDisappear", "B.willAppear", "A.didDisappear",
                                   "B.didAppear"}));
    EXPECT_TRUE(oldRoot.expired());
    EXPECT_TRUE(oldView.expired());
    EXPECT_EQ(b->view()->superview(), window_);
    // The new root's view goes below the overlay layer, which stays the window's last subview.
    EXPECT_EQ(window_->subviews().back(), window_->overlayLayer()) << "overlays stay on top";
}

TEST_F(ViewControllerTest, AWholeSessionTreeIsReleasedWhenTheRootGoes) {
    auto home = screen("home");
    std::weak_ptr<ViewController> weakHome = home;
    auto nav = NavigationController::create(std::move(home));
    nav->push(screen("detail"), false);
    // Builds a side menu whose content is a navigation stack of home and detail, with a menu
    // screen beside it.
    window_->setRootViewController(SideMenuController::create(std::move(nav), screen("menu")));
    takeLog();
    window_->setRootViewController(screen("login"));
    // Only detail, the screen on show, gets disappear events; home and menu get none.
    EXPECT_EQ(takeLog(), (EventLog{"login.load", "detail.willDisappear", "login.willAppear",
                                   "detail.didDisappear", "login.didAppear"}));
    // Replacing the root frees the whole tree, down to home at the bottom of the stack.
    EXPECT_TRUE(weakHome.expired());
}

TEST_F(ViewControllerTest, ARootHeldElsewhereSurvivesTheSwap) {
    auto a = screen("A");
    window_->setRootViewController(a);
    window_->setRootViewController(screen("B"));
    takeLog();
    window_->setRootViewController(a);
    // The test still holds A, so bringing it back as root does not load its view again.
    EXPECT_EQ(a->loadCount(), 1);
    EXPECT_EQ(takeLog(),
              (EventLog{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
}

TEST_F(ViewControllerTest, ContainersAreFoundFromAnyScreenInside) {
    auto inner = screen("inner");
    auto nav = NavigationController::create(inner);
    auto side = SideMenuController::create(nav, screen("menu"));
    EXPECT_EQ(inner->navigationController(), nav);
    EXPECT_EQ(inner->sideMenuController(), side);
    // The lookup starts from the parent, so the nav controller does not find itself.
    EXPECT_EQ(nav->navigationController(), nullptr) << "a container is not its own ancestor";
    EXPECT_EQ(side->leftMenuViewController()->sideMenuController(), side);
}

class PresentationTest : public uitest_support::ScreenTest {
  protected:
    // A sits inside a nav controller that is the window's root; the setup events are cleared so
    // each test sees only its own.
    void SetUp() override {
        ScreenTest::SetUp();
        a_ = screen("A");
        nav_ = NavigationController::create(a_);
        window_->setRootViewController(nav_);
        takeLog();
    }

    std::shared_ptr<uitest_support::RecordingViewController> a_;
    std::shared_ptr<NavigationController> nav_;
};

TEST_F(PresentationTest, APresentedScreenCoversTheWindowUntilDismissed) {
    auto modal = screen("M");
    bool presented = false;
    a_->presentViewController(modal, true, [&] { presented = true; });
    // The completion has already run when presentViewController returns, even when animated.
    EXPECT_TRUE(presented);
    EXPECT_EQ(takeLog(), (EventLog{"M.load", "A.willDisappear", "M.willAppear", "A.didDisappear",
                                   "M.didAppear"}));
    EXPECT_EQ(nav_->presentedViewController(), modal);
    // The presenter is the outermost container, not A, the screen that asked.
    EXPECT_EQ(modal->presentingViewController(), nav_) << "the outermost container presents";
    EXPECT_EQ(modal->view()->superview(), window_);
    EXPECT_EQ(modal->view()->frame(), window_->bounds());
    // The modal's view replaces the nav's view on the window rather than lying over it.
    EXPECT_EQ(nav_->view()->superview(), nullptr);

    bool dismissed = false;
    modal->dismissViewController(true, [&] { dismissed = true; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(takeLog(),
              (EventLog{"M.willDisappear", "A.willAppear", "M.didDisappear", "A.didAppear"}));
    EXPECT_EQ(nav_->presentedViewController(), nullptr);
    EXPECT_EQ(modal->presentingViewController(), nullptr);
    EXPECT_EQ(nav_->view()->superview(), window_);
    EXPECT_EQ(window_->subviews().back(), window_->overlayLayer());
}

TEST_F(PresentationTest, DismissingFromBelowTakesTheWholeChainAway) {
    auto first = screen("M1");
    auto second = screen("M2");
    a_->presentViewController(first, false);
    first->presentViewController(second, false);
    takeLog();
    // Dismissing from A takes M1 and M2 away together; only M2, the one on show, logs disappear
    // events.
    a_->dismissViewController(false);
    EXPECT_EQ(takeLog(),
              (EventLog{"M2.willDisappear", "A.willAppear", "M2.didDisappear", "A.didAppear"}));
    EXPECT_EQ(second->view()->superview(), nullptr);
    EXPECT_EQ(nav_->view()->superview(), window_);
}

TEST_F(PresentationTest, PresentingTwiceOrFromOffTheWindowIsRefused) {
    foundation::LogCapture capture;
    a_->presentViewController(screen("M1"), false);
    takeLog();
    bool ran = false;
    a_->presentViewController(screen("M2"), false, [&] { ran = true; });
    // This screen is on no window, so it is refused like a second presentation: neither completion
    // runs and no events are logged.
    screen("loose")->presentViewController(screen("M3"), false, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(capture.contains("already presenting"));
    EXPECT_TRUE(capture.contains("not on a window"));
}

TEST_F(PresentationTest, ARootThatComesBackShowsWhatItPresents) {
    auto modal = screen("M");
    a_->presentViewController(modal, false);
    // The modal stays presented while its nav is off the window.
    window_->setRootViewController(screen("B"));
    takeLog();
    window_->setRootViewController(nav_);
    // Bringing the nav back shows M, not A.
    EXPECT_EQ(takeLog(),
              (EventLog{"B.willDisappear", "M.willAppear", "B.didDisappear", "M.didAppear"}));
    EXPECT_EQ(modal->view()->superview(), window_);
    modal->dismissViewController(false);
    EXPECT_EQ(nav_->view()->superview(), window_);
}

TEST_F(PresentationTest, DismissingWithNothingPresentedOnlyCompletes) {
    bool ran = false;
    // With nothing presented, the completion still runs and no events are logged.
    a_->dismissViewController(true, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(takeLog().empty());
}

// A screen that logs the touches its view leaves unhandled.
class TouchScreen : public ViewController {
  public:
    std::vector<std::string> touches;

  protected:
    // These handlers get the touches that the screen's view does not handle itself.
    void touchesBegan(const ui::Touch&) override { touches.push_back("began"); }
    void touchesEnded(const ui::Touch&) override { touches.push_back("ended"); }
};

// A view that logs the touches passed up to it.
class TouchSink : public ui::View {
  public:
    static std::shared_ptr<TouchSink> create() {
        return std::shared_ptr<TouchSink>(new TouchSink());
    }
    std::vector<std::string> touches;
    void touchesBegan(const ui::Touch&) override { touches.push_back("began"); }
    void touchesEnded(const ui::Touch&) override { touches.push_back("ended"); }
};

TEST_F(ViewControllerTest, TouchesTheViewLeavesUnhandledReachItsController) {
    auto touchScreen = ViewController::make<TouchScreen>();
    window_->setRootViewController(touchScreen);
    auto label = ui::Label::create("text", {10, 100, 100, 30});
    touchScreen->view()->addSubview(label);

    window_->tap({200, 400});
    // The first tap hits the plain view and the second hits the label; both pass their touches up
    // to the controller, making four entries.
    tapOn(*label);
    EXPECT_EQ(touchScreen->touches, (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

TEST_F(ViewControllerTest, AControllerThatIgnoresTouchesPassesThemToTheViewBehindIt) {
    auto sink = TouchSink::create();
    sink->setFrame(window_->bounds());
    window_->addSubview(sink);
    auto plain = screen("A");
    // The plain screen's view is placed inside the sink, so touches that neither the view nor its
    // controller handles go up to the sink.
    sink->addSubview(plain->view());

    tapOn(*plain->view());
    EXPECT_EQ(sink->touches, (std::vector<std::string>{"began", "ended"}));
}

}  // namespace

namespace {

// A screen whose button counts taps through a callback that holds the screen only weakly.
class CountingScreen : public ui::ViewController {
  public:
    int plainTaps = 0;
    std::vector<const ui::Control*> tappedControls;
    std::shared_ptr<ui::Button> button = ui::Button::create();

  protected:
    void viewDidLoad() override {
        // whileAlive wraps both kinds of callback, with no arguments and with the Control that
        // fired.
        button->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] { ++plainTaps; }));
        button->addTarget(ui::ControlEvent::TouchUpInside,
                          whileAlive([this](ui::Control& c) { tappedControls.push_back(&c); }));
    }
};

TEST(ViewControllerCallbackTest, CallbacksRunWhileTheScreenLivesAndNeverKeepItAlive) {
    auto screen = ViewController::make<CountingScreen>();
    screen->view();
    // The button is copied out so it outlives the screen for the second sendActions.
    auto button = screen->button;
    button->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(screen->plainTaps, 1);
    ASSERT_EQ(screen->tappedControls.size(), 1u);
    EXPECT_EQ(screen->tappedControls.front(), button.get());

    std::weak_ptr<CountingScreen> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired());
    // There is no assertion here; the call only has to leave the freed screen untouched.
    button->sendActions(ui::ControlEvent::TouchUpInside);  // must not reach the freed screen
}

}  // namespace

namespace {

// A screen whose button's action drops the only other hold on the screen (as a back action that
// swaps a container's content does) and then goes on using the screen.
class SelfReleasingScreen : public ui::ViewController {
  public:
    std::shared_ptr<ui::Button> button = ui::Button::create();
    // Points at the test's own shared_ptr, so the action can drop the screen's last strong hold.
    std::shared_ptr<ViewController>* owner = nullptr;
    bool finished = false;

  protected:
    void viewDidLoad() override {
        button->addTarget(ui::ControlEvent::TouchUpInside, whileAlive([this] {
                              // This drops the last outside hold; the hold taken by whileAlive
                              // keeps the write below on a live screen.
                              owner->reset();
                              finished = true;  // still this screen: the callback holds it
                          }));
    }
};

TEST(ViewControllerCallbackTest, TheScreenIsHeldUntilTheCallbackReturns) {
    std::shared_ptr<ViewController> owner = ViewController::make<SelfReleasingScreen>();
    // A raw pointer, so the test holds the screen only through owner.
    auto* screen = static_cast<SelfReleasingScreen*>(owner.get());
    screen->owner = &owner;
    screen->view();
    std::weak_ptr<ViewController> weak = owner;
    auto button = screen->button;
    button->sendActions(ui::ControlEvent::TouchUpInside);
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(weak.expired());  // released only once the callback was done with it
}

TEST(ViewControllerSharedTest, AScreenHandsOutItsOwnSharedPointerAsItsConcreteType) {
    auto screen = ViewController::make<CountingScreen>();
    ViewController& base = *screen;
    // sharedAs gives the object's own shared_ptr as the asked type, and works from a base
    // reference or a const one.
    EXPECT_EQ(base.sharedAs<CountingScreen>(), screen);
    EXPECT_EQ(base.sharedAs<ui::ViewController>(), screen);
    const ViewController& constant = base;
    EXPECT_EQ(constant.sharedAs<CountingScreen>(), screen);
    // The actual type does not match, so the result is null.
    EXPECT_EQ(base.sharedAs<SelfReleasingScreen>(), nullptr);  // not that kind of screen
    // The pointers returned above were temporaries, already released, so only `screen` holds the
    // object.
    EXPECT_EQ(screen.use_count(), 1);                          // lends no lasting hold
}

}  // namespace
