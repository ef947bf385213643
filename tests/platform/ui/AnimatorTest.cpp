/*
 * Checks the Animator on a virtual clock: animate sets model values at once, presented values
 * follow an eased curve as time passes, and a later set or animation starts from what is
 * presented. Each test starts and ends with the main run loop and the Animator reset, so no clock
 * time or animation leaks between tests. FrameAnimationTest adds an image view cycling eight
 * frames and tells which one is displayed by image identity. A last test checks control touch
 * events on a bare window.
 */
#include "ui/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Window.h"

namespace {

using foundation::RunLoop;
using ui::Animator;

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RunLoop::main().reset();
        RunLoop::main().useVirtualClock();
        Animator::reset();
    }
    void TearDown() override {
        Animator::reset();
        RunLoop::main().reset();
    }

    // The dispatch dialog's pop-in: from scale 1.3 and alpha 0 to the identity over 0.35 s.
    void popIn(ui::View& view) {
        view.setScale(1.3);
        view.setAlpha(0);
        Animator::animate(0.35, [&] {
            view.setScale(1);
            view.setAlpha(1);
        });
    }
};

TEST_F(AnimatorTest, ThePopInShowsItsValuesAtTheClockTimesWhileTheModelIsFinalAtOnce) {
    auto panel = ui::View::create({20, 194, 280, 180});
    popIn(*panel);
    // The model values are final right after animate returns, before any time passes.
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->scale(), 1);

    struct Moment {
        double advance;
        double alpha;
        double scale;
        bool running;
    };
    // Advances accumulate: readings fall at 0, 0.175 (half of 0.35, alpha 0.5 and scale 1.15,
    // midway from 1.3 to 1), 0.35 when it ends, and 1.35.
    const Moment moments[] = {
        {0, 0, 1.3, true},
        {0.175, 0.5, 1.15, true},
        {0.175, 1, 1, false},
        {1, 1, 1, false},
    };
    for (const auto& m : moments) {
        RunLoop::main().advance(m.advance);
        SCOPED_TRACE(RunLoop::main().now());
        EXPECT_NEAR(Animator::presentedAlpha(*panel), m.alpha, 1e-9);
        EXPECT_NEAR(Animator::presentedScale(*panel), m.scale, 1e-9);
        EXPECT_EQ(Animator::hasRunningAnimations(), m.running);
    }
}

TEST_F(AnimatorTest, TheMotionEasesInAndOut) {
    auto panel = ui::View::create();
    popIn(*panel);
    RunLoop::main().advance(0.035);
    // At 0.035 s, a tenth of the duration, a linear curve would show 0.1; easing in keeps alpha
    // above 0 but below that.
    double early = Animator::presentedAlpha(*panel);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.1);
}

TEST_F(AnimatorTest, SettingOutsideAnAnimationEndsItAndALaterOneStartsFromWhatIsShown) {
    auto a = ui::View::create();
    popIn(*a);
    RunLoop::main().advance(0.1);
    // A plain set ends only the alpha animation: presented alpha jumps to 0.5 while scale keeps
    // animating above 1.
    a->setAlpha(0.5);
    EXPECT_EQ(Animator::presentedAlpha(*a), 0.5);
    EXPECT_GT(Animator::presentedScale(*a), 1);

    auto b = ui::View::create();
    popIn(*b);
    RunLoop::main().advance(0.175);
    // Halfway through b's pop-in, alpha shows 0.5, and the new animation starts from that shown
    // value and reaches 0 after its full second.
    Animator::animate(1, [&] { b->setAlpha(0); });
    EXPECT_NEAR(Animator::presentedAlpha(*b), 0.5, 1e-9);
    RunLoop::main().advance(1);
    EXPECT_EQ(Animator::presentedAlpha(*b), 0);
}

TEST_F(AnimatorTest, AViewGoneBeforeItsAnimationEndsLeavesNothingRunning) {
    auto panel = ui::View::create();
    popIn(*panel);
    panel.reset();
    EXPECT_FALSE(Animator::hasRunningAnimations());
}

TEST_F(AnimatorTest, TheDisplayGenerationMovesWithTheClockOnlyWhileSomethingAnimates) {
    unsigned long still = ui::View::displayGeneration();
    RunLoop::main().advance(0.1);
    // With nothing animating, advancing the clock leaves the generation unchanged.
    EXPECT_EQ(ui::View::displayGeneration(), still);

    auto panel = ui::View::create();
    popIn(*panel);
    unsigned long first = ui::View::displayGeneration();
    RunLoop::main().advance(0.05);
    EXPECT_NE(ui::View::displayGeneration(), first);
    RunLoop::main().advance(1);
    // Once the pop-in has ended, the generation stops moving again.
    unsigned long settled = ui::View::displayGeneration();
    RunLoop::main().advance(0.05);
    EXPECT_EQ(ui::View::displayGeneration(), settled);
}

// Eight distinct frames of 0.075 s, as the dispatch dialog's running figure.
class FrameAnimationTest : public AnimatorTest {
  protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        for (int i = 0; i < 8; ++i) {
            // Shades of i/8 give eight distinct images, and the cycle lasts 8 × 0.075 = 0.6 s.
            frames_.push_back(ui::Image::withColor(ui::Color::gray(i / 8.0), {10, 10}));
        }
        figure_->setImage(still_);
        figure_->setAnimationImages(frames_);
        figure_->setAnimationDuration(8 * 0.075);
    }

    // The index of the frame shown, or -1 for the still image.
    int shownFrame() const {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (&figure_->displayedImage() == frames_[i].get()) {
                return static_cast<int>(i);
            }
        }
        // -2 flags a displayed image that is neither a frame nor the still.
        return &figure_->displayedImage() == still_.get() ? -1 : -2;
    }

    std::vector<std::shared_ptr<const ui::Image>> frames_;
    std::shared_ptr<const ui::Image> still_ = ui::Image::withColor(ui::Color::white(), {10, 10});
    std::shared_ptr<ui::ImageView> figure_ = ui::ImageView::create(ui::Rect{0, 0, 60, 60});
};

TEST_F(FrameAnimationTest, AnEndlessAnimationTakesItsFrameFromTheClockAndNeverCountsAsRunning) {
    EXPECT_EQ(shownFrame(), -1);
    figure_->startAnimating();
    // Cumulative times 0, 0.075, 0.149, 0.150, 0.525, 0.6 and 60.675 give frames 0, 1, 1, 2, 7, 0
    // and 1: 0.525 / 0.075 = 7, 0.6 wraps to frame 0, and 60.675 is 101 full cycles plus 0.075.
    const std::pair<double, int> moments[] = {
        {0, 0}, {0.075, 1}, {0.074, 1}, {0.001, 2}, {0.375, 7}, {0.075, 0}, {60.075, 1},
    };
    for (auto [advance, frame] : moments) {
        RunLoop::main().advance(advance);
        SCOPED_TRACE(RunLoop::main().now());
        EXPECT_EQ(shownFrame(), frame);
    }
    EXPECT_TRUE(figure_->isAnimating());
    // An endless frame animation changes the display yet never counts as running.
    EXPECT_FALSE(Animator::hasRunningAnimations());
    EXPECT_TRUE(Animator::isAnimatingDisplay());

    figure_->stopAnimating();
    EXPECT_EQ(shownFrame(), -1);
    EXPECT_FALSE(Animator::isAnimatingDisplay());
}

TEST_F(FrameAnimationTest, ACountedAnimationEndsOnTheStillImage) {
    // Two cycles of 0.6 s last 1.2 s; at 1.1 s the second cycle is 0.5 s in, frame 6, and after
    // 1.2 s the still image returns.
    figure_->setAnimationRepeatCount(2);
    figure_->startAnimating();
    RunLoop::main().advance(1.1);
    EXPECT_TRUE(Animator::hasRunningAnimations());
    EXPECT_EQ(shownFrame(), 6);
    RunLoop::main().advance(0.1);
    EXPECT_FALSE(figure_->isAnimating());
    EXPECT_FALSE(Animator::hasRunningAnimations());
    EXPECT_EQ(shownFrame(), -1);
}

TEST(ControlEvents, TouchDownIsSentWhenTheFingerGoesDownOnAnEnabledControl) {
    auto window = ui::Window::create({0, 0, 320, 568});
    auto catcher = ui::Button::create();
    catcher->setFrame({0, 0, 320, 568});
    window->addSubview(catcher);
    std::vector<std::string> events;
    catcher->addTarget(ui::ControlEvent::TouchDown,
                       [&](ui::Control&) { events.push_back("down"); });
    catcher->addTarget(ui::ControlEvent::TouchUpInside,
                       [&](ui::Control&) { events.push_back("up"); });

    // TouchDown fires as soon as the finger goes down, before any lift.
    window->touchDown({10, 10});
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    window->touchUp({10, 10});
    // Once the control is disabled, a full tap adds no event.
    catcher->setEnabled(false);
    window->tap({10, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
