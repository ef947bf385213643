/*
 * Checks AlertView's button indices, the order in which a tap hides the alert and informs its
 * delegate, how alerts stack, block touches and show their texts, and what happens with no key
 * window or after a root swap. AlertView::visibleAlerts is shared by all alerts and lists the
 * shown ones oldest first; the recording delegate samples it mid-callback to show the alert had
 * already left it.
 */
#include "ui/AlertView.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"
#include "foundation/LogCapture.h"

namespace {

using ui::AlertView;

// Writes what it hears, together with whether the alert was still on screen at that moment.
class RecordingAlertDelegate : public ui::AlertViewDelegate {
  public:
    void alertViewClickedButton(AlertView& alert, int index) override {
        // " shown" is appended only while the alert is still visible, so a bare "clicked 1" means
        // it was hidden first.
        events.push_back("clicked " + std::to_string(index) + (alert.isVisible() ? " shown" : ""));
        alertsShownDuringCall = AlertView::visibleAlerts().size();
    }
    void alertViewDidDismiss(AlertView& alert, int index) override {
        events.push_back("dismissed " + std::to_string(index) +
                         (alert.isVisible() ? " shown" : ""));
    }

    std::vector<std::string> events;
    // Starts at 99 so that a reading of 0 can only come from a callback that ran with no alerts
    // showing.
    std::size_t alertsShownDuringCall = 99;
};

class AlertViewTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window_->setRootViewController(screen("root"));
    }

    std::shared_ptr<RecordingAlertDelegate> delegate_ = std::make_shared<RecordingAlertDelegate>();
};

TEST_F(AlertViewTest, ButtonIndicesFollowThePlatformRules) {
    struct Case {
        const char* cancel;
        std::vector<std::string> others;
        std::vector<std::string> titles;
        int cancelIndex;
        int firstOther;
    };
    // Cancel, when given, takes index 0 and the others follow it; without cancel the first other
    // is index 0; an absent kind reads -1.
    const Case cases[] = {
        {"取消", {"确定"}, {"取消", "确定"}, 0, 1},
        {"", {"确定", "重试"}, {"确定", "重试"}, -1, 0},
        {"确定", {}, {"确定"}, 0, -1},
        {"", {}, {}, -1, -1},
    };
    for (const Case& c : cases) {
        auto alert = AlertView::create("提示", "msg", {}, c.cancel, c.others);
        EXPECT_EQ(alert->buttonTitles(), c.titles);
        EXPECT_EQ(alert->cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(alert->firstOtherButtonIndex(), c.firstOther);
        // A later button takes the next index, equal to the title count before it.
        EXPECT_EQ(alert->addButtonWithTitle("more"), static_cast<int>(c.titles.size()));
    }
}

TEST_F(AlertViewTest, ATappedButtonDismissesTheAlertBeforeTheDelegateHears) {
    auto alert =
        AlertView::create("提示", "您当前不是最新版本，建议升级", delegate_, "取消", {"确定"});
    alert->setTag(13);
    alert->show();
    ASSERT_EQ(AlertView::visibleAlerts(), (std::vector<std::shared_ptr<AlertView>>{alert}));
    tapOn(*alert->buttons()[1]);
    EXPECT_EQ(delegate_->events, (std::vector<std::string>{"clicked 1", "dismissed 1"}));
    EXPECT_EQ(delegate_->alertsShownDuringCall, 0u);
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    // The tag set before showing survives the dismissal.
    EXPECT_EQ(alert->tag(), 13);
}

TEST_F(AlertViewTest, DismissingInCodeReportsOnlyTheDismissal) {
    auto alert = AlertView::create("提示", "", delegate_, "确定");
    alert->show();
    // Dismissing in code reports only the dismissal, and the later pressButton on the gone alert
    // adds nothing.
    alert->dismissWithClickedButtonIndex(0, true);
    alert->pressButton(0);
    EXPECT_EQ(delegate_->events, (std::vector<std::string>{"dismissed 0"}))
        << "an alert that is gone presses nothing";
}

TEST_F(AlertViewTest, AGoneDelegateIsSkipped) {
    auto alert = AlertView::create("提示", "网络断开，请检查网络情况！", delegate_, "确定");
    alert->show();
    // The fixture drops its pointer to the delegate before the tap, which must still hide the
    // alert.
    delegate_.reset();
    tapOn(*alert->buttons()[0]);
    EXPECT_FALSE(alert->isVisible());
}

TEST_F(AlertViewTest, TwoAlertsStackWithTheNewestOnTopTakingTheTaps) {
    auto older = AlertView::create("first", "", delegate_, "确定");
    auto newer = AlertView::create("second", "", delegate_, "知道了");
    older->show();
    newer->show();
    EXPECT_EQ(AlertView::visibleAlerts(), (std::vector<std::shared_ptr<AlertView>>{older, newer}));
    tapOn(*older->buttons()[0]);  // both boxes are centred, so this lands on the newer one
    // Only the newer alert goes, and its click is the first event heard.
    EXPECT_EQ(AlertView::visibleAlerts(), (std::vector<std::shared_ptr<AlertView>>{older}));
    EXPECT_EQ(delegate_->events.front(), "clicked 0");
}

TEST_F(AlertViewTest, TheBackdropTakesEveryTouch) {
    int taps = 0;
    auto button = ui::Button::create(ui::ButtonType::Custom, {0, 0, 320, 80});
    button->addTarget(ui::ControlEvent::TouchUpInside, [&](ui::Control&) { ++taps; });
    window_->rootViewController()->view()->addSubview(button);
    AlertView::create("提示", "", {}, "确定")->show();
    window_->tap({160, 40});
    // The alert's full-window backdrop sits over the button at {160, 40}, so the tap never reaches
    // it.
    EXPECT_EQ(taps, 0);
}

TEST_F(AlertViewTest, ItsTextsAreOnScreenAsLabelsAndButtons) {
    auto alert = AlertView::create("系统错误", "timed out", {}, "确定");
    alert->show();
    std::vector<std::string> texts;
    // Walks the tree parent before children, so texts come out in subview order.
    std::function<void(const ui::View&)> collect = [&](const ui::View& view) {
        if (!view.visibleText().empty()) {
            texts.push_back(view.visibleText());
        }
        for (const auto& child : view.subviews()) {
            collect(*child);
        }
    };
    collect(*alert);
    EXPECT_EQ(texts, (std::vector<std::string>{"系统错误", "timed out", "确定"}));
    EXPECT_EQ(alert->className(), "UIAlertView");
    // The alert's frame is the whole window, the backdrop behind its box.
    EXPECT_EQ(alert->frame(), window_->bounds());
}

TEST_F(AlertViewTest, WithoutAKeyWindowNothingIsShown) {
    // Resetting the application leaves no key window for show to use.
    ui::Application::shared().reset();
    foundation::LogCapture capture;
    auto alert = AlertView::create("提示", "", {}, "确定");
    alert->show();
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(capture.contains("no key window"));
}

TEST_F(AlertViewTest, AnAlertShownAfterARootSwapStaysAboveTheNewScreens) {
    window_->setRootViewController(screen("login"));
    foundation::RunLoop::main().postAfter(1.0, [] {
        AlertView::create("提示", "您的帐号在其他设备登录，请检查您的帐号是否安全", {}, "确定")
            ->show();
    });
    // The alert is posted one second ahead, so at 0.9 s none is showing yet.
    foundation::RunLoop::main().advance(0.9);
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    foundation::RunLoop::main().advance(0.1);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
    // The overlay layer is the window's last subview, above the new root screen's views.
    EXPECT_EQ(window_->subviews().back(), window_->overlayLayer());
}

}  // namespace
