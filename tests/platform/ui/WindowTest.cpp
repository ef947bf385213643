#include "ui/Window.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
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
