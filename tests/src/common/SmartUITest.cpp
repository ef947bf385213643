/*
 * Checks the two SmartUI helpers on a key window that the fixture provides. The alert helper fills
 * in default texts only when none is given, reports each press to its delegate and is gone after
 * the press. The toast helper adds a text view to the view it is given and centres it on the
 * screen's middle. It lifts the toast above a shown keyboard and removes each toast once its own
 * three seconds have run on the main run loop.
 */
#include "common/SmartUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CommonTestSupport.h"
#include "ui/Keyboard.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

using common::SmartUI;

// Keeps every button index the alert reports, in the order reported, so a test can tell which
// press reached the delegate.
class PressRecorder : public ui::AlertViewDelegate {
  public:
    void alertViewClickedButton(ui::AlertView& /*alert*/, int index) override {
        pressed.push_back(index);
    }
    std::vector<int> pressed;
};

class SmartUITest : public common_test::KeyWindowTest {};

TEST_F(SmartUITest, AlertWithoutTextsShowsTheRequestFailureWithOneButton) {
    // Both texts are absent and no delegate is passed, so the default title, message and single
    // button are expected.
    auto alert = SmartUI::showAlertTitle_Message_delegate(std::nullopt, std::nullopt);
    // Exactly one alert must be on screen and it must be the returned one: showing does not leave
    // a second alert behind.
    auto shown = ui::AlertView::visibleAlerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front(), alert);
    EXPECT_EQ(alert->title(), "提示");
    EXPECT_EQ(alert->message(), "请求服务器失败");
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string>{"确定"});
}

TEST_F(SmartUITest, AlertShowsGivenTextsAndReportsThePressToItsDelegate) {
    auto delegate = std::make_shared<PressRecorder>();
    // An empty message is kept empty; only an absent text is replaced by the default.
    auto alert = SmartUI::showAlertTitle_Message_delegate("网络连接错误", "", delegate);
    EXPECT_EQ(alert->title(), "网络连接错误");
    EXPECT_EQ(alert->message(), "");
    // One press reaches the delegate once, with index 0, and dismisses the alert.
    alert->pressButton(0);
    EXPECT_EQ(delegate->pressed, std::vector<int>{0});
    EXPECT_TRUE(ui::AlertView::visibleAlerts().empty());
}

TEST_F(SmartUITest, ToastSitsAtTheScreenMiddleInTheViewsOwnCoordinatesForThreeSeconds) {
    // The panel sits 200 pt down in the window. The toast's centre is the screen's middle used
    // unconverted as a point in the panel, not the screen's middle in the window.
    auto panel = ui::View::create({0, 200, 320, 300});
    window->addSubview(panel);

    auto toast = SmartUI::showMessage_View("验证码已发送", *panel);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->superview(), panel);
    EXPECT_EQ(toast->text(), "验证码已发送");
    // The screen's middle, taken as is in the view's coordinates: (160, 284) inside the panel.
    EXPECT_EQ(toast->center(), (ui::Point{160, 284}));

    // At 2.9 s the toast is still there, and 0.2 s later it is past three seconds and gone. The
    // panel is left with no subviews.
    foundation::RunLoop::main().advance(2.9);
    EXPECT_EQ(toast->superview(), panel);
    foundation::RunLoop::main().advance(0.2);
    EXPECT_EQ(toast->superview(), nullptr);
    EXPECT_TRUE(panel->subviews().empty());
}

// A screen's message stays readable while someone types, and still belongs to its screen.
TEST_F(SmartUITest, ToastShownWhileTheKeyboardIsUpStandsClearOfItOnItsView) {
    // The screen starts 64 pt down. Its field takes first responder, and the zero-length advance
    // lets the keyboard come up before the toast is shown.
    auto screen = ui::View::create({0, 64, 320, 504});
    window->addSubview(screen);
    auto field = ui::TextField::create({10, 10, 300, 40});
    screen->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    foundation::RunLoop::main().advance(0);
    ASSERT_TRUE(window->isKeyboardShown());

    auto toast = SmartUI::showMessage_View("请选择降落时间", *screen);
    EXPECT_EQ(toast->superview(), screen);
    // The frame is read right after showing, before layout. Its bottom must not reach below the
    // keyboard's top, and it must stay centred at x 160 and low enough (bottom past 300): it is
    // moved up, not elsewhere.
    auto shown = toast->frameInWindow();
    window->layoutIfNeeded();
    EXPECT_LE(shown.maxY(), window->keyboard()->frameInWindow().minY());
    // Only raised: still across the screen's middle.
    EXPECT_DOUBLE_EQ(shown.midX(), 160);
    EXPECT_GT(shown.maxY(), 300);
    // The keyboard does not change the lifetime: past three seconds the toast is removed as usual.
    foundation::RunLoop::main().advance(3.1);
    EXPECT_EQ(toast->superview(), nullptr);
}

TEST_F(SmartUITest, ToastsOverlapAndEachLeavesAfterItsOwnThreeSeconds) {
    // The second toast comes one second later at the same centre. At 3.5 s only the first has
    // passed its three seconds, and at 4.5 s both are gone, so a later toast neither resets nor
    // ends an earlier one's timer.
    auto first = SmartUI::showMessage_View("一", *window);
    foundation::RunLoop::main().advance(1);
    auto second = SmartUI::showMessage_View("二", *window);
    EXPECT_EQ(first->center(), second->center());
    foundation::RunLoop::main().advance(2.5);
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_NE(second->superview(), nullptr);
    foundation::RunLoop::main().advance(1);
    EXPECT_EQ(second->superview(), nullptr);
}

}  // namespace
