/*
 * Exercises CommonFunc's user-interface helpers against a fresh key window: message alerts and
 * their delegate, dismissing presented modals, hiding image views under a web view's scroll view,
 * measuring label height, and setting a button's background image. Each test builds its views
 * directly, calls one helper, then reads back the visible alerts, the presentation state or view
 * properties. KeyWindowTest resets the application and the run loop before and after every test,
 * so each test starts from an empty window hierarchy.
 */
#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "common/CommonFunc.h"
#include "ui/AlertView.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"

namespace {

using common::CommonFunc;

// Records each button press as a (tag, index) pair in call order, so a test can check both which
// alert reported and which button was pressed.
class PressRecorder : public ui::AlertViewDelegate {
  public:
    void alertViewClickedButton(ui::AlertView& alert, int index) override {
        pressed.emplace_back(alert.tag(), index);
    }
    std::vector<std::pair<int, int>> pressed;
};

class CommonFuncInterfaceTest : public common_test::KeyWindowTest {};

TEST_F(CommonFuncInterfaceTest, MessagesShowAnAlertWithOneOkButton) {
    CommonFunc::showMsg("已保存");
    CommonFunc::showMsg_withTitle("网络不可用", "提示");
    // The test expects alerts in the order they were shown: index 0 is the plain message and index
    // 1 is the titled one.
    auto alerts = ui::AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    // showMsg gives an empty title, tag 0 and a single OK button.
    EXPECT_EQ(alerts[0]->title(), "");
    EXPECT_EQ(alerts[0]->message(), "已保存");
    EXPECT_EQ(alerts[0]->buttonTitles(), std::vector<std::string>{"OK"});
    EXPECT_EQ(alerts[0]->tag(), 0);
    EXPECT_EQ(alerts[1]->title(), "提示");
    EXPECT_EQ(alerts[1]->message(), "网络不可用");
}

TEST_F(CommonFuncInterfaceTest, TaggedMessageReportsToItsDelegate) {
    auto delegate = std::make_shared<PressRecorder>();
    // The title is std::nullopt; tag 7 must come back through the delegate along with the button
    // index.
    CommonFunc::showMsg_withTitle_tag_delegate("确认退出?", std::nullopt, 7, delegate);
    auto alerts = ui::AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    // Pressing button 0 must reach the delegate exactly once, as the pair (7, 0).
    alerts[0]->pressButton(0);
    EXPECT_EQ(delegate->pressed, (std::vector<std::pair<int, int>>{{7, 0}}));
}

TEST_F(CommonFuncInterfaceTest, PopModalsDismissesWhatTheParentsPresent) {
    auto screen = ui::ViewController::create();
    auto navigation = ui::NavigationController::create(screen);
    window->setRootViewController(navigation);
    auto modal = ui::ViewController::create();
    screen->presentViewController(modal, false);
    // Presenting from a screen inside a navigation controller makes the navigation controller the
    // presenter, which the assertion checks.
    ASSERT_EQ(navigation->presentedViewController(), modal);

    // Called on the modal itself, the helper leaves the presentation in place.
    CommonFunc::popModalsToRootFrom(*modal);
    EXPECT_EQ(navigation->presentedViewController(), modal) << "the modal has no parent";

    // Called on the screen inside the navigation controller, the helper dismisses the modal, and
    // the screen stays in the key window.
    CommonFunc::popModalsToRootFrom(*screen);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(screen->view()->window(), window.get());
}

// Only the ImageView that is a direct child of the scroll view is hidden. The image nested in a
// page view and the image directly under the web view stay visible.
TEST_F(CommonFuncInterfaceTest, WebViewShadowsAreHidden) {
    auto webView = ui::View::create(ui::Rect{0, 0, 320, 400});
    auto scroll = ui::ScrollView::create(ui::Rect{0, 0, 320, 400});
    auto shadow = ui::ImageView::create();
    auto page = ui::View::create();
    auto deepImage = ui::ImageView::create();
    auto outsideImage = ui::ImageView::create();
    page->addSubview(deepImage);
    scroll->addSubview(shadow);
    scroll->addSubview(page);
    webView->addSubview(scroll);
    webView->addSubview(outsideImage);

    CommonFunc::removeBackgroundFromWebView(*webView);
    EXPECT_TRUE(shadow->isHidden());
    EXPECT_FALSE(page->isHidden());
    EXPECT_FALSE(deepImage->isHidden());
    EXPECT_FALSE(outsideImage->isHidden());
}

// Height follows the label's frame width and font, not its line limit. At 100 points wide the long
// text wraps to at least three times the one-line height; at 1000 points it fits exactly on one
// line.
TEST_F(CommonFuncInterfaceTest, MinimumHeightWrapsAtTheLabelsWidthWhateverItsLineLimit) {
    auto label = ui::Label::create(ui::Rect{0, 0, 100, 20});
    label->setFont(ui::Font::system(17));
    const std::string longText = "The driver is waiting at the north gate of the station";
    double oneLine = CommonFunc::minimumHeightWithLabel_Text(*label, "OK");
    double wrapped = CommonFunc::minimumHeightWithLabel_Text(*label, longText);
    EXPECT_GT(oneLine, 0);
    EXPECT_GE(wrapped, 3 * oneLine);

    label->setFrame({0, 0, 1000, 20});
    EXPECT_EQ(CommonFunc::minimumHeightWithLabel_Text(*label, longText), oneLine);
    label->setFont(ui::Font::system(34));
    EXPECT_GT(CommonFunc::minimumHeightWithLabel_Text(*label, "OK"), oneLine);
}

TEST_F(CommonFuncInterfaceTest, ScaledBackgroundImageIsSetForTheState) {
    auto button = ui::Button::create();
    auto image = ui::Image::withColor(ui::Color::hex(0x35B05A), {20, 10});
    // Only the Highlighted state receives the image; Normal stays null.
    CommonFunc::button_withScaledBackgroundImage_forState(*button, image,
                                                          ui::ControlState::Highlighted);
    EXPECT_EQ(button->backgroundImage(ui::ControlState::Highlighted), image);
    EXPECT_EQ(button->backgroundImage(ui::ControlState::Normal), nullptr);
}

}  // namespace
