/*
 * Checks a two-segment control: selection in code versus by tap, the ValueChanged action count,
 * the split of 320 points into two 160-point segments, title colours by state, and what it draws.
 * SetUp adds the control to the window, counts ValueChanged actions in `changes_` and lays the
 * control out so its segment labels exist as subviews. Taps go through the window's hit test, so
 * the control itself, not a label, must receive them.
 */
#include "ui/SegmentedControl.h"

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "Touches.h"
#include "ui/Window.h"

namespace {

using ui::ControlEvent;
using ui::ControlState;
using ui::SegmentedControl;

class SegmentedControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_->addSubview(control_);
        control_->addTarget(ControlEvent::ValueChanged, [this](ui::Control&) { ++changes_; });
        window_->layoutIfNeeded();
    }

    // Taps where a person would: on the title of the segment, through the window's hit test.
    void tapTitle(int index) {
        // The control's subviews are its segment labels, in segment order.
        auto label = control_->subviews().at(static_cast<std::size_t>(index));
        ui::Point centre = label->convertToWindow(label->bounds().center());
        auto hit = window_->hitTest(centre);
        // The hit must be the control, so the labels must not catch touches; this ASSERT returns
        // only from the helper.
        ASSERT_EQ(hit, control_);
        uitest_support::tap(*hit, hit->convertFromWindow(centre));
    }

    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<SegmentedControl> control_ =
        SegmentedControl::create({"企业用户登录", "个人用户登录"}, {0, 64, 320, 44});
    int changes_ = 0;
};

TEST_F(SegmentedControlTest, ChoosingInCodeSendsNoAction) {
    EXPECT_EQ(control_->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    control_->setSelectedSegmentIndex(1);
    control_->setSelectedSegmentIndex(0);
    EXPECT_EQ(control_->selectedSegmentIndex(), 0);
    // An index with no segment clears the selection rather than keeping 0.
    control_->setSelectedSegmentIndex(7);
    EXPECT_EQ(control_->selectedSegmentIndex(), SegmentedControl::kNoSegment);
    EXPECT_EQ(changes_, 0);
}

TEST_F(SegmentedControlTest, ATapOnAnotherSegmentSelectsItAndReportsOnce) {
    control_->setSelectedSegmentIndex(0);
    tapTitle(1);
    EXPECT_EQ(control_->selectedSegmentIndex(), 1);
    EXPECT_EQ(changes_, 1);
    // Tapping the segment already selected sends no second action.
    tapTitle(1);
    EXPECT_EQ(changes_, 1);
    tapTitle(0);
    EXPECT_EQ(control_->selectedSegmentIndex(), 0);
    EXPECT_EQ(changes_, 2);
}

TEST_F(SegmentedControlTest, TitlesReadAsVisibleTextInTheirSegments) {
    EXPECT_EQ(control_->segmentTitles(),
              (std::vector<std::string>{"企业用户登录", "个人用户登录"}));
    ASSERT_EQ(control_->subviews().size(), 2u);
    EXPECT_EQ(control_->subviews()[1]->visibleText(), "个人用户登录");
    EXPECT_EQ(control_->subviews()[1]->frame(), (ui::Rect{160, 0, 160, 44}));
    // Each segment is 320 / 2 = 160 wide, so x 159 is the last point of segment 0 and x 160 the
    // first point of segment 1.
    EXPECT_EQ(control_->segmentAt({159, 10}), 0);
    EXPECT_EQ(control_->segmentAt({160, 10}), 1);
}

TEST_F(SegmentedControlTest, TitleColoursFollowTheSelection) {
    auto segmentColour = [this](int i) {
        // Reads the segment label as a Label to get its text colour.
        return static_cast<ui::Label&>(*control_->subviews()[static_cast<std::size_t>(i)])
            .textColor();
    };
    control_->setTintColor(ui::Color::rgb(50, 165, 75));
    control_->setSelectedSegmentIndex(0);
    // With only a tint set, the selected title is white and the others take the tint.
    EXPECT_EQ(segmentColour(0), ui::Color::white());
    EXPECT_EQ(segmentColour(1), ui::Color::rgb(50, 165, 75));

    control_->setTitleColor(ui::Color::black(), ControlState::Normal);
    EXPECT_EQ(segmentColour(0), ui::Color::black());  // Selected falls back to Normal's
    control_->setTitleColor(ui::Color::rgb(50, 165, 75), ControlState::Selected);
    tapTitle(1);
    // After the tap, segment 0 is normal again and stays black.
    EXPECT_EQ(segmentColour(0), ui::Color::black());
    EXPECT_EQ(segmentColour(1), ui::Color::rgb(50, 165, 75));
}

TEST_F(SegmentedControlTest, DrawsTheSelectedFillAndTheDividerImage) {
    control_->setSelectedSegmentIndex(1);
    control_->setDividerImage(ui::Image::withColor(ui::Color::redColor()));
    uitest_support::RecordingCanvas canvas;
    control_->draw(canvas);
    // One fill for the selected segment, spanning x 160 to 320.
    ASSERT_EQ(canvas.filledRects.size(), 1u);
    EXPECT_EQ(canvas.filledRects[0], (ui::Rect{160, 0, 160, 44}));
    ASSERT_EQ(canvas.images.size(), 1u);
    // The divider image is centred on the boundary between the segments, and no line is drawn
    // there.
    EXPECT_EQ(canvas.images[0].rect.midX(), 160);
    EXPECT_TRUE(canvas.lines.empty());
}

}  // namespace
