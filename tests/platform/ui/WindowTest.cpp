/*
 * Checks how the window delivers touches. The view hit at touch-down gets the whole sequence, and
 * a new touch-down cancels an unfinished one. The overlay layer lets touches through where it is
 * empty. A tap's count comes from time and distance or from the device's own count, and starts
 * again when a screen changes. Taps are held back while an animated transition runs.
 * TouchRecordingView logs each touch as "name.phase@x,y", with " xN" added when the count is not
 * 1, and tapCountOf reads that count back. The last tests check which window is the key window.
 */
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "ControllerTestSupport.h"
#include "foundation/RunLoop.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/TapCounter.h"
#include "ui/Toast.h"

namespace {

using ui::Point;
using ui::Touch;
using ui::View;

// A view that writes the touches it receives into a log as "name.phase@x,y".
class TouchRecordingView : public View {
  public:
    static std::shared_ptr<TouchRecordingView> create(std::string name, const ui::Rect& frame,
                                                      std::vector<std::string>& log) {
        return std::shared_ptr<TouchRecordingView>(
            new TouchRecordingView(std::move(name), frame, log));
    }

    void touchesBegan(const Touch& touch) override { record("began", touch); }
    void touchesMoved(const Touch& touch) override { record("moved", touch); }
    void touchesEnded(const Touch& touch) override { record("ended", touch); }
    void touchesCancelled(const Touch& touch) override { record("cancelled", touch); }

  private:
    TouchRecordingView(std::string name, const ui::Rect& frame, std::vector<std::string>& log)
        : View(frame), name_(std::move(name)), log_(log) {}

    void record(const char* phase, const Touch& touch) {
        log_.push_back(name_ + "." + phase + "@" + std::to_string(int(touch.windowLocation.x)) +
                       "," + std::to_string(int(touch.windowLocation.y)));
        // The suffix appears only for counts other than 1, which is why tapCountOf treats a
        // missing suffix as 1.
        if (touch.tapCount != 1) {
            log_.back() += " x" + std::to_string(touch.tapCount);
        }
    }

    std::string name_;
    // Bound to the fixture's touches_, which is declared before left_ and right_ and so is built
    // before they bind to it.
    std::vector<std::string>& log_;
};

class WindowTouchTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // left covers x 0..160 and right covers x 160..320, both over y 100..200, on the root
        // screen's view.
        window_->setRootViewController(screen("root"));
        const auto& content = window_->rootViewController()->view();
        content->addSubview(left_);
        content->addSubview(right_);
    }

    std::vector<std::string> touches_;
    std::shared_ptr<TouchRecordingView> left_ =
        TouchRecordingView::create("left", {0, 100, 160, 100}, touches_);
    std::shared_ptr<TouchRecordingView> right_ =
        TouchRecordingView::create("right", {160, 100, 160, 100}, touches_);
};

TEST_F(WindowTouchTest, TheViewHitAtTouchDownGetsTheWholeSequence) {
    window_->touchDown({10, 150});
    window_->touchMove({200, 150});
    // The move and the end fall over right, yet left gets them, because left was hit at
    // touch-down.
    window_->touchUp({210, 160});
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@10,150", "left.moved@200,150",
                                                  "left.ended@210,160"}));
}

TEST_F(WindowTouchTest, ANewTouchDownCancelsAnUnfinishedSequence) {
    window_->touchDown({10, 150});
    // Left's sequence is cancelled at its last known point, (10, 150), and then right gets a
    // sequence of its own.
    window_->touchDown({200, 150});
    window_->touchUp({200, 150});
    // A sequence that starts with a move and ends at (5, 5) hits neither recording view, so
    // nothing is logged.
    window_->touchMove({5, 5});
    window_->touchUp({5, 5});
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@10,150", "left.cancelled@10,150",
                                                  "right.began@200,150", "right.ended@200,150"}));
}

TEST_F(WindowTouchTest, TheOverlayLayerLetsTouchesThroughWhereItIsEmpty) {
    // The toast sits over left at the tap point, yet the tap still reaches left.
    ui::Toast::show(*window_, "Saved", {80, 150});
    window_->tap({80, 150});
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@80,150", "left.ended@80,150"}))
        << "neither the empty layer nor a toast blocks the screen";
}

TEST_F(WindowTouchTest, AViewRemovedMidSequenceStillHearsTheEnd) {
    window_->touchDown({10, 150});
    // A view taken out of the tree in the middle of a sequence still gets its end.
    left_->removeFromSuperview();
    window_->touchUp({10, 150});
    EXPECT_EQ(touches_.back(), "left.ended@10,150");
}

// The tap count a logged touch carried.
int tapCountOf(const std::string& logged) {
    auto mark = logged.find(" x");
    // Reads the number after " x"; with no mark the count is 1.
    return mark == std::string::npos ? 1 : std::stoi(logged.substr(mark + 2));
}

// Each tap that goes down after the previous one on the run loop's clock: where it goes down and
// ends, how long after the last one ended, whether its finger moves away in between, the count a
// device gives it (as the mouse gives the desktop's click count), and whether a new screen comes
// as it ends (as a tap on a search result brings back the home).
struct TimedTap {
    Point at;
    double pause = 0;
    bool drags = false;
    std::optional<int> device = std::nullopt;
    bool opensScreen = false;
};

TEST_F(WindowTouchTest, ATapSoonAfterTheLastAndCloseToItCarriesTheNextCount) {
    // Half the interval counts as quick and twice the interval counts as slow; twice the distance
    // counts as far.
    const double quick = ui::TapCounter::kMaximumInterval / 2;
    const double slow = ui::TapCounter::kMaximumInterval * 2;
    const double far = ui::TapCounter::kMaximumDistance * 2;
    const Point at{40, 150};
    struct Case {
        const char* name;
        std::vector<TimedTap> taps;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"a double tap", {{at}, {{44, 153}, quick}}, {1, 2}},
        {"a triple tap", {{at}, {at, quick}, {{42, 150}, quick}}, {1, 2, 3}},
        {"far apart", {{at}, {{40 + far, 150}, quick}}, {1, 1}},
        {"a long pause", {{at}, {at, slow}}, {1, 1}},
        {"after a drag", {{at, 0, true}, {at, quick}}, {1, 1}},
        {"the device's count, slower than the phone's",
         {{.at = at, .device = 1}, {.at = at, .pause = slow, .device = 2}},
         {1, 2}},
        {"a quick tap on the screen the last one opened",
         {{.at = at, .opensScreen = true}, {at, quick}},
         {1, 1}},
        {"a triple tap whose second opens a screen",
         {{at}, {.at = at, .pause = quick, .opensScreen = true}, {at, quick}, {at, quick}},
         {1, 2, 1, 2}},
        {"the device's run of clicks across a screen's change, then a new run",
         {{.at = at, .device = 1, .opensScreen = true},
          {.at = at, .pause = slow, .device = 2},
          {.at = at, .pause = quick, .device = 3},
          {.at = at, .pause = slow, .device = 1},
          {.at = at, .pause = quick, .device = 2}},
         {1, 1, 2, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the clock on by 1 s before each case, between the cases.
        foundation::RunLoop::main().advance(1);  // nothing of the case before counts on
        std::vector<int> counts;
        for (const auto& tap : c.taps) {
            foundation::RunLoop::main().advance(tap.pause);
            touches_.clear();
            // An empty device count lets the window work out the count itself; a set one is the
            // device's own count.
            window_->touchDown(tap.at, tap.device);
            if (tap.drags) {
                window_->touchMove({tap.at.x + 100, tap.at.y});
                window_->touchMove(tap.at);
            }
            window_->touchUp(tap.at);
            if (tap.opensScreen) {
                // Starts a screen change without animation right after the tap, as the
                // "opensScreen" cases need.
                window_->screenTransitionBegan(false);
            }
            ASSERT_FALSE(touches_.empty());
            counts.push_back(tapCountOf(touches_.back()));
        }
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(WindowTouchTest, ACountGivenByTheDeviceIsKeptThroughTheSequence) {
    window_->touchDown({10, 150}, 1);
    window_->touchUp({10, 150});
    touches_.clear();
    window_->touchDown({10, 150}, 2);
    window_->touchMove({12, 150});
    window_->touchUp({12, 150});
    // The count the device gave at touch-down, 2, stays on the move and the end as well.
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@10,150 x2", "left.moved@12,150 x2",
                                                  "left.ended@12,150 x2"}));
}

// A side menu beside a navigation stack, as the homes are built, with a recording view on the
// overlay layer that every tap at (160, 300) reaches unless the window holds it.
class WindowTouchHoldTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        navigation_ = ui::NavigationController::create(screen("home"));
        side_ = ui::SideMenuController::create(navigation_, screen("menu"));
        window_->setRootViewController(side_);
        // The probe on the overlay covers x 150..170 and y 290..310, around the tap point (160,
        // 300).
        window_->addOverlay(probe_);
    }

    // The count that a tap now carries to the probe, with the count the device gives it (as
    // the mouse gives the desktop's click count); none when the window holds the tap.
    std::optional<int> tapCount(int deviceCount) {
        touches_.clear();
        window_->touchDown({160, 300}, deviceCount);
        window_->touchUp({160, 300});
        // Nothing logged means the window held the tap back.
        return touches_.empty() ? std::nullopt : std::optional<int>(tapCountOf(touches_.back()));
    }

    std::shared_ptr<ui::NavigationController> navigation_;
    std::shared_ptr<ui::SideMenuController> side_;
    std::vector<std::string> touches_;
    std::shared_ptr<TouchRecordingView> probe_ =
        TouchRecordingView::create("probe", {150, 290, 20, 20}, touches_);
};

// A device's click count runs on across the change (the desktop's double-click time is longer
// than the slide), but the first tap after it is the first on its screen.
TEST_F(WindowTouchHoldTest, AScreenThatComesOrGoesStartsTheTapCountAgainAndHoldsTapsForItsSlide) {
    struct Case {
        const char* name;
        std::function<void()> transition;
        bool holds;
    };
    const Case cases[] = {
        {"push", [this] { navigation_->push(screen("next"), true); }, true},
        {"pop", [this] { navigation_->pop(true); }, true},
        {"present", [this] { navigation_->presentViewController(screen("modal"), true); }, true},
        {"dismiss", [this] { navigation_->dismissViewController(true); }, true},
        {"menu shown", [this] { side_->presentLeftMenuViewController(); }, true},
        {"menu hidden", [this] { side_->hideMenuViewController(); }, true},
        {"push without animation", [this] { navigation_->push(screen("still"), false); }, false},
        {"pop to the root without animation", [this] { navigation_->popToRoot(false); }, false},
        {"a new root", [this] { window_->setRootViewController(screen("other")); }, false},
    };
    // The cases run in turn on one fixture: "pop" pops the screen pushed by "push", and "dismiss"
    // takes away "modal".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a single tap that counts as 1.
        ASSERT_EQ(tapCount(1), 1);
        c.transition();
        if (c.holds) {
            // While the animated change runs, the tap is held back even though the device says 2.
            EXPECT_EQ(tapCount(2), std::nullopt);
            waitForTransition();
        }
        EXPECT_EQ(tapCount(2), 1) << "the first tap once the new screen takes taps";
        // After the change, the device's run counts on from the first tap on the new screen: the
        // device's counts of 2 and 3 come out as 1 and 2.
        EXPECT_EQ(tapCount(3), 2);
    }
}

TEST_F(WindowTouchHoldTest, ATouchThatBeganBeforeTheSlideEndsAsUsual) {
    window_->touchDown({160, 300});
    navigation_->push(screen("next"), true);
    window_->touchUp({160, 300});
    // A touch that went down before the slide began still gets its end; only new taps are held
    // back.
    EXPECT_EQ(touches_, (std::vector<std::string>{"probe.began@160,300", "probe.ended@160,300"}));
}

using WindowKeyTest = uitest_support::ScreenTest;

TEST_F(WindowKeyTest, OneWindowIsKeyAtATime) {
    // The ScreenTest window starts as the key window.
    EXPECT_TRUE(window_->isKeyWindow());
    auto other = ui::Window::create({0, 0, 320, 568});
    other->makeKeyAndVisible();
    // Making another window key takes the key status from the first, so only one window is key.
    EXPECT_TRUE(other->isKeyWindow());
    EXPECT_FALSE(window_->isKeyWindow());
    EXPECT_EQ(ui::Application::shared().keyWindow(), other);
}

TEST_F(WindowKeyTest, AHiddenWindowShowsItsRootWhenMadeVisible) {
    auto hidden = ui::Window::create({0, 0, 320, 568});
    hidden->setHidden(true);
    hidden->setRootViewController(screen("A"));
    // A hidden window loads its root's view but shows nothing until it is made visible.
    EXPECT_EQ(takeLog(), (uitest_support::EventLog{"A.load"}));
    hidden->makeKeyAndVisible();
    EXPECT_EQ(takeLog(), (uitest_support::EventLog{"A.willAppear", "A.didAppear"}));
}

}  // namespace
