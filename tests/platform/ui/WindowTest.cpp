#include "ui/Window.h"

#include <gtest/gtest.h>

#include <functional>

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
        if (touch.tapCount != 1) {
            log_.back() += " x" + std::to_string(touch.tapCount);
        }
    }

    std::string name_;
    std::vector<std::string>& log_;
};

class WindowTouchTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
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
    window_->touchUp({210, 160});
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@10,150", "left.moved@200,150",
                                                  "left.ended@210,160"}));
}

TEST_F(WindowTouchTest, ANewTouchDownCancelsAnUnfinishedSequence) {
    window_->touchDown({10, 150});
    window_->touchDown({200, 150});
    window_->touchUp({200, 150});
    window_->touchMove({5, 5});
    window_->touchUp({5, 5});
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@10,150", "left.cancelled@10,150",
                                                  "right.began@200,150", "right.ended@200,150"}));
}

TEST_F(WindowTouchTest, TheOverlayLayerLetsTouchesThroughWhereItIsEmpty) {
    ui::Toast::show(*window_, "Saved", {80, 150});
    window_->tap({80, 150});
    EXPECT_EQ(touches_, (std::vector<std::string>{"left.began@80,150", "left.ended@80,150"}))
        << "neither the empty layer nor a toast blocks the screen";
}

TEST_F(WindowTouchTest, AViewRemovedMidSequenceStillHearsTheEnd) {
    window_->touchDown({10, 150});
    left_->removeFromSuperview();
    window_->touchUp({10, 150});
    EXPECT_EQ(touches_.back(), "left.ended@10,150");
}

// The tap count a logged touch carried.
int tapCountOf(const std::string& logged) {
    auto mark = logged.find(" x");
    return mark == std::string::npos ? 1 : std::stoi(logged.substr(mark + 2));
}

// Each tap that goes down after the previous one on the run loop's clock: where it goes down and
// ends, how long after the last one ended, and whether its finger moves away in between.
struct TimedTap {
    Point at;
    double pause = 0;
    bool drags = false;
};

TEST_F(WindowTouchTest, ATapSoonAfterTheLastAndCloseToItCarriesTheNextCount) {
    const double quick = ui::TapCounter::kMaximumInterval / 2;
    const double slow = ui::TapCounter::kMaximumInterval * 2;
    const double far = ui::TapCounter::kMaximumDistance * 2;
    struct Case {
        const char* name;
        std::vector<TimedTap> taps;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"a double tap", {{{40, 150}}, {{44, 153}, quick}}, {1, 2}},
        {"a triple tap", {{{40, 150}}, {{40, 150}, quick}, {{42, 150}, quick}}, {1, 2, 3}},
        {"far apart", {{{40, 150}}, {{40 + far, 150}, quick}}, {1, 1}},
        {"a long pause", {{{40, 150}}, {{40, 150}, slow}}, {1, 1}},
        {"after a drag", {{{40, 150}, 0, true}, {{40, 150}, quick}}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        foundation::RunLoop::main().advance(1);  // nothing of the case before counts on
        std::vector<int> counts;
        for (const auto& tap : c.taps) {
            foundation::RunLoop::main().advance(tap.pause);
            touches_.clear();
            window_->touchDown(tap.at);
            if (tap.drags) {
                window_->touchMove({tap.at.x + 100, tap.at.y});
                window_->touchMove(tap.at);
            }
            window_->touchUp(tap.at);
            ASSERT_FALSE(touches_.empty());
            counts.push_back(tapCountOf(touches_.back()));
        }
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(WindowTouchTest, ACountGivenByTheDeviceIsKeptThroughTheSequence) {
    window_->touchDown({10, 150}, 2);
    window_->touchMove({12, 150});
    window_->touchUp({12, 150});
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
        window_->addOverlay(probe_);
    }

    // Whether a tap now reaches the probe.
    bool tapReaches() {
        touches_.clear();
        window_->tap({160, 300});
        return !touches_.empty();
    }

    std::shared_ptr<ui::NavigationController> navigation_;
    std::shared_ptr<ui::SideMenuController> side_;
    std::vector<std::string> touches_;
    std::shared_ptr<TouchRecordingView> probe_ =
        TouchRecordingView::create("probe", {150, 290, 20, 20}, touches_);
};

TEST_F(WindowTouchHoldTest, AScreenThatComesOrGoesWithAnimationHoldsTapsForItsSlide) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tapReaches());
        c.transition();
        EXPECT_EQ(tapReaches(), !c.holds);
        waitForTransition();
        EXPECT_TRUE(tapReaches()) << "the slide has ended";
    }
}

TEST_F(WindowTouchHoldTest, ATouchThatBeganBeforeTheSlideEndsAsUsual) {
    window_->touchDown({160, 300});
    navigation_->push(screen("next"), true);
    window_->touchUp({160, 300});
    EXPECT_EQ(touches_, (std::vector<std::string>{"probe.began@160,300", "probe.ended@160,300"}));
}

using WindowKeyTest = uitest_support::ScreenTest;

TEST_F(WindowKeyTest, OneWindowIsKeyAtATime) {
    EXPECT_TRUE(window_->isKeyWindow());
    auto other = ui::Window::create({0, 0, 320, 568});
    other->makeKeyAndVisible();
    EXPECT_TRUE(other->isKeyWindow());
    EXPECT_FALSE(window_->isKeyWindow());
    EXPECT_EQ(ui::Application::shared().keyWindow(), other);
}

TEST_F(WindowKeyTest, AHiddenWindowShowsItsRootWhenMadeVisible) {
    auto hidden = ui::Window::create({0, 0, 320, 568});
    hidden->setHidden(true);
    hidden->setRootViewController(screen("A"));
    EXPECT_EQ(takeLog(), (uitest_support::EventLog{"A.load"}));
    hidden->makeKeyAndVisible();
    EXPECT_EQ(takeLog(), (uitest_support::EventLog{"A.willAppear", "A.didAppear"}));
}

}  // namespace
