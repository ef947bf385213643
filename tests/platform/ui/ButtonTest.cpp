/*
 * Tests buttons: touch tracking with an allowance around the bounds, the enabled state, target
 * lists, per-state values falling back to Normal, and drawing checked on a RecordingCanvas. The
 * fixture puts a 280 by 50 custom button in a window and counts every TouchUpInside in taps_.
 * Several tests check taps_ to show whether the fixture's target ran or was removed.
 */
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordingCanvas.h"
#include "Touches.h"
#include "ui/Window.h"

namespace {

using ui::Button;
using ui::ControlEvent;
using ui::ControlState;
using uitest_support::tap;
using uitest_support::touchDown;
using uitest_support::touchMove;
using uitest_support::touchUp;

class ButtonTouchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_->addSubview(button_);
        button_->addTarget(ControlEvent::TouchUpInside, [this](ui::Control&) { ++taps_; });
    }

    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<Button> button_ = Button::create(ui::ButtonType::Custom, {20, 100, 280, 50});
    int taps_ = 0;
};

TEST_F(ButtonTouchTest, FiresOnlyWhenTheTouchEndsWithinTheSlop) {
    struct Case {
        ui::Point end;  // in the button's coordinates
        int taps;
    };
    // The button is 280 by 50. {-60,25} ends 60 points to the left and {140,119} ends 69 below,
    // and both still tap. Ending 80 to the left or 71 below does not, so the allowance lies
    // between 69 and 71 points below and between 60 and 80 to the left.
    for (const Case& c : {Case{{140, 25}, 1}, Case{{-60, 25}, 1}, Case{{140, 119}, 1},
                          Case{{-80, 25}, 0}, Case{{140, 121}, 0}}) {
        taps_ = 0;
        touchDown(*button_, {140, 25});
        EXPECT_TRUE(button_->isHighlighted());
        touchMove(*button_, c.end);
        touchUp(*button_, c.end);
        EXPECT_EQ(taps_, c.taps) << c.end;
        // The highlight clears when the touch ends, whether or not it fired.
        EXPECT_FALSE(button_->isHighlighted());
    }
}

TEST_F(ButtonTouchTest, MovingFarAwayUnhighlightsAndComingBackStillTaps) {
    touchDown(*button_, {10, 10});
    // y 300 is 250 points below a 50-point-tall button, well past the allowance, so the highlight
    // drops. Coming back to y 20 restores it, and the release still taps.
    touchMove(*button_, {10, 300});
    EXPECT_FALSE(button_->isHighlighted());
    touchMove(*button_, {10, 20});
    EXPECT_TRUE(button_->isHighlighted());
    touchUp(*button_, {10, 20});
    EXPECT_EQ(taps_, 1);
}

TEST_F(ButtonTouchTest, ADisabledButtonTakesNoTouches) {
    button_->setEnabled(false);
    tap(*button_, {10, 10});
    EXPECT_EQ(taps_, 0);
    EXPECT_FALSE(button_->isHighlighted());

    // Disabling in the middle of a press drops it.
    button_->setEnabled(true);
    touchDown(*button_, {10, 10});
    // Disabling while pressed cancels the press, so the release fires nothing.
    button_->setEnabled(false);
    touchUp(*button_, {10, 10});
    EXPECT_EQ(taps_, 0);
}

TEST_F(ButtonTouchTest, TargetsRunInOrderAndCanBeRemoved) {
    std::vector<int> order;
    auto first =
        button_->addTarget(ControlEvent::TouchUpInside, [&](ui::Control&) { order.push_back(1); });
    button_->addTarget(ControlEvent::TouchUpInside, [&](ui::Control&) { order.push_back(2); });
    button_->addTarget(ControlEvent::ValueChanged, [&](ui::Control&) { order.push_back(3); });
    tap(*button_, {10, 10});
    // The added targets run in the order they were added. The ValueChanged target does not fire on
    // a tap.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    button_->removeTarget(first);
    order.clear();
    tap(*button_, {10, 10});
    EXPECT_EQ(order, (std::vector<int>{2}));

    button_->removeAllTargets();
    tap(*button_, {10, 10});
    EXPECT_EQ(order, (std::vector<int>{2}));
    // taps_ is 2, not 3, because removeAllTargets also dropped the fixture's counter, so the third
    // tap ran nothing.
    EXPECT_EQ(taps_, 2);
}

TEST_F(ButtonTouchTest, AnActionMayRemoveTheButtonFromTheScreen) {
    std::weak_ptr<Button> watched = button_;
    button_->addTarget(ControlEvent::TouchUpInside, [this](ui::Control& control) {
        control.removeFromSuperview();
        button_.reset();
    });
    // The action resets button_ during the tap, so the tap goes through a raw pointer taken
    // beforehand. Afterwards the weak pointer shows that nothing kept the button alive.
    auto* raw = watched.lock().get();
    tap(*raw, {10, 10});
    EXPECT_TRUE(watched.expired());
}

TEST(ButtonTest, StatesWithoutTheirOwnValuesFallBackToNormal) {
    auto button = Button::create();
    auto normalImage = ui::Image::withColor(ui::Color::black());
    auto selectedImage = ui::Image::withColor(ui::Color::white());
    button->setTitle("获取验证码");
    button->setTitle("已选", ControlState::Selected);
    button->setTitleColor(ui::Color::hex(0x35B05A));
    button->setImage(normalImage);
    button->setImage(selectedImage, ControlState::Selected);

    EXPECT_EQ(button->visibleText(), "获取验证码");
    // Highlighted and Disabled have no title, colour or image of their own, so they fall back to
    // the Normal values.
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "获取验证码");
    EXPECT_EQ(button->currentTitleColor(), ui::Color::hex(0x35B05A));
    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_EQ(button->currentTitle(), "获取验证码");
    EXPECT_EQ(button->currentImage(), normalImage);

    button->setEnabled(true);
    button->setSelected(true);
    EXPECT_EQ(button->visibleText(), "已选");
    EXPECT_EQ(button->currentImage(), selectedImage);
    EXPECT_EQ(button->titleLabel().text(), "已选");

    // Clearing the Selected image makes Selected fall back to Normal. A fresh button has no image
    // for any state, so the fallback gives nullptr.
    button->setImage(nullptr, ControlState::Selected);
    EXPECT_EQ(button->currentImage(), normalImage);
    EXPECT_EQ(button->title(ControlState::Highlighted), "获取验证码");
    EXPECT_EQ(button->image(ControlState::Disabled), normalImage);
    EXPECT_EQ(Button::create()->image(ControlState::Selected), nullptr);
}

TEST(ButtonTest, DrawsBackgroundThenImageLeftOfTitleCentredAsAGroup) {
    auto button = Button::create(ui::ButtonType::Custom, {0, 0, 200, 40});
    auto background = ui::Image::withColor(ui::Color::hex(0x35B05A));
    auto icon = ui::Image::withColor(ui::Color::black(), {20, 20});
    button->setBackgroundImage(background);
    button->setImage(icon);
    button->setTitle("登录");

    uitest_support::RecordingCanvas canvas;
    button->draw(canvas);
    // Two images are drawn: the background first, across the whole bounds, then the icon.
    ASSERT_EQ(canvas.images.size(), 2u);
    EXPECT_EQ(canvas.images[0].image, background.get());
    EXPECT_EQ(canvas.images[0].rect, (ui::Rect{0, 0, 200, 40}));
    ASSERT_EQ(canvas.texts.size(), 1u);
    ui::Rect image = canvas.images[1].rect;
    ui::Rect title = canvas.texts[0].box;
    // The icon's right edge meets the title's left edge. Since image minX plus title maxX equals
    // the width, the margins on both sides of the group are equal.
    EXPECT_EQ(image.maxX(), title.minX());
    EXPECT_DOUBLE_EQ(image.minX() + title.maxX(), 200);  // the group is centred
    EXPECT_DOUBLE_EQ(image.midY(), 20);
    EXPECT_EQ(canvas.texts[0].style.color, ui::Color::white());
}

TEST(ButtonTest, LeftAlignmentAndInsetsMoveTheTitle) {
    auto button = Button::create(ui::ButtonType::Custom, {0, 0, 200, 40});
    button->setTitle("找回密码");
    button->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
    button->setTitleEdgeInsets({0, 12, 0, 0});
    uitest_support::RecordingCanvas canvas;
    button->draw(canvas);
    ASSERT_EQ(canvas.texts.size(), 1u);
    // With left alignment, the title box starts at the insets' second value, 12.
    EXPECT_EQ(canvas.texts[0].box.minX(), 12);
}

TEST(ButtonTest, ALargeImageShrinksToFitTheButton) {
    auto button = Button::create(ui::ButtonType::Custom, {0, 0, 30, 30});
    button->setImage(ui::Image::withColor(ui::Color::black(), {60, 40}));
    uitest_support::RecordingCanvas canvas;
    button->draw(canvas);
    ASSERT_EQ(canvas.images.size(), 1u);
    // The 60 by 40 image scales by 0.5 to fit the 30-point width, giving 30 by 20, centred
    // vertically at (30 - 20) / 2 = 5.
    EXPECT_EQ(canvas.images[0].rect, (ui::Rect{0, 5, 30, 20}));
}

TEST(ButtonTest, SystemButtonsAreTintedAndDimWhilePressed) {
    auto button = Button::create(ui::ButtonType::System, {0, 0, 100, 30});
    button->setTitle("修改");
    // A System button with no colour set gets this title colour.
    EXPECT_EQ(button->currentTitleColor(), ui::Color::hex(0x007AFF));
    button->setHighlighted(true);
    uitest_support::RecordingCanvas canvas;
    button->draw(canvas);
    // Drawing while highlighted pushes at least one alpha change onto the canvas.
    EXPECT_FALSE(canvas.alphas.empty());
}

}  // namespace

TEST_F(ButtonTouchTest, OnTapHandsTheButtonItselfToItsCallback) {
    std::vector<Button*> tapped;
    auto handle = button_->onTap([&tapped](Button& button) { tapped.push_back(&button); });
    tap(*button_, {10, 10});
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped.front(), button_.get());
    button_->removeTarget(handle);
    tap(*button_, {10, 10});
    EXPECT_EQ(tapped.size(), 1u);
    // onTap adds a target beside the existing ones. Removing its handle leaves the fixture's
    // counter, which saw both taps.
    EXPECT_EQ(taps_, 2);  // the target-actions beside it still run
}
