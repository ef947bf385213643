/*
 * Tests CustomAlertView, a dialog with a title bar, a message area and buttons that reports
 * clicks, closing, presenting and keyboard requests to a delegate. The fixture installs
 * FixedMeasurer so every text measures to a size the test chooses, which makes the panel-height
 * rules reachable. It also counts posts of "kBCAlertViewPresentNotify". Tests cover button layout
 * and indexes, panel heights, the running figure shown for a message, repeated show, the
 * no-delegate case, taps on the dimmed area, dismissal, wide titles and the close button.
 */
#include "orders/CustomAlertView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/NotificationCenter.h"
#include "support/AppHarness.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/ImageView.h"
#include "ui/ProgressHUD.h"
#include "ui/Window.h"

namespace {

using orders::CustomAlertView;

using Corners = std::array<double, 4>;
// Returns the frame's origin and size in one array so a frame can be compared in a single check.
Corners corners(const ui::View& view) {
    const ui::Rect& frame = view.frame();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// Gives every text the size a test asks for, so the panel's height rules can be reached.
class FixedMeasurer : public ui::TextMeasurer {
  public:
    ui::Size size{100, 20};
    // Ignores the text, style and width, so every measurement returns size.
    ui::Size measure(const std::string&, const ui::TextStyle&, double) const override {
        return size;
    }
};

class RecordingDelegate : public orders::CustomAlertViewDelegate {
  public:
    void alertView_clickedButtonAtIndex(CustomAlertView&, int index) override {
        clicked.push_back(index);
    }
    void alertViewClosed(CustomAlertView&) override { ++closed; }
    void willPresentCustomAlertView(CustomAlertView&) override { ++willPresent; }
    void hideCurrentKeyBoard() override { ++keyboardHides; }

    std::vector<int> clicked;
    int closed = 0;
    int willPresent = 0;
    int keyboardHides = 0;
};

class CustomAlertViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        // The previous measurer is saved so TearDown can put it back. Otherwise later tests would
        // keep measuring with this fixture's measurer after it is destroyed.
        previous = &ui::TextMeasurer::current();
        ui::TextMeasurer::install(&measurer);
        // The observer stays registered as long as the fixture holds the token.
        notices = foundation::NotificationCenter::defaultCenter().addObserver(
            "kBCAlertViewPresentNotify", [this](const foundation::Notification&) { ++posted; });
    }
    void TearDown() override { ui::TextMeasurer::install(previous); }

    std::shared_ptr<CustomAlertView> make(std::optional<std::string> message,
                                          std::optional<std::string> cancel,
                                          std::vector<std::string> others) {
        return CustomAlertView::create("正在派单", std::move(message), delegate, std::move(cancel),
                                       std::move(others));
    }

    // The dialog's buttons, left to right, with the index each reports.
    std::vector<std::string> buttonTitles(const CustomAlertView& dialog) {
        std::vector<std::string> titles;
        // Buttons sit one level inside backView's subviews and are collected in subview order.
        for (const auto& view : dialog.backView->subviews()) {
            for (const auto& inner : view->subviews()) {
                if (auto button = std::dynamic_pointer_cast<ui::Button>(inner)) {
                    titles.push_back(button->currentTitle());
                }
            }
        }
        return titles;
    }

    std::size_t dialogsOnWindow() {
        return harness.driver()
            .query()
            .matches(uitest::Selector::byClass("CustomAlertView"))
            .size();
    }

    testsupport::AppHarness harness;
    FixedMeasurer measurer;
    const ui::TextMeasurer* previous = nullptr;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    foundation::ObserverToken notices;
    int posted = 0;
};

TEST_F(CustomAlertViewTest, ButtonsFollowTheTitlesGivenWithTheDialogsOwnIndexes) {
    struct Case {
        const char* name;
        std::optional<std::string> cancel;
        std::vector<std::string> others;
        std::vector<std::string> shown;
        std::string tapped;
        std::vector<int> reported;
    };
    // With a cancel and one other title, the other sits on the left with index 0 and the cancel on
    // the right with 1. A cancel alone reports 0. With only other titles, only the first is shown.
    // A cancel with two others shows no buttons.
    const Case cases[] = {
        {"cancel and one other",
         "取消订单",
         {"返回首页"},
         {"返回首页", "取消订单"},
         "取消订单",
         {1}},
        {"the other on the left",
         "取消订单",
         {"返回首页"},
         {"返回首页", "取消订单"},
         "返回首页",
         {0}},
        {"only a cancel title", "取消订单", {}, {"取消订单"}, "取消订单", {0}},
        {"only other titles", std::nullopt, {"好", "不好"}, {"好"}, "好", {0}},
        {"cancel and two others", "取消", {"甲", "乙"}, {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delegate->clicked.clear();
        auto dialog = make(std::nullopt, c.cancel, c.others);
        dialog->show();
        harness.driver().settle();
        EXPECT_EQ(buttonTitles(*dialog), c.shown);
        if (!c.tapped.empty()) {
            ASSERT_TRUE(harness.driver().tapText(c.tapped));
            harness.driver().settle();
            EXPECT_EQ(delegate->clicked, c.reported);
            EXPECT_FALSE(dialog->isShown());
            EXPECT_EQ(dialogsOnWindow(), 0U) << "a tapped dialog closes itself";
        } else {
            // With no button to tap, the dialog is dismissed from code.
            dialog->didmissView();
        }
    }
}

TEST_F(CustomAlertViewTest, PanelHeightFollowsTheMessageAndTheButtons) {
    struct Case {
        const char* name;
        double messageHeight;  // 0: no message
        bool buttons;
        double area;
        double panel;
    };
    // With buttons, a 20-high message gives an area of 100 and a panel of 180, and dropping the
    // buttons takes 40 off the panel. A 120-high message grows the area to 145, and a 300-high one
    // stops at 275. Without a message the area stays 100.
    const Case cases[] = {
        {"one line, two buttons", 20, true, 100, 180},
        {"a taller message", 120, true, 145, 225},
        {"a very tall message scrolls", 300, true, 275, 355},
        {"no message", 0, true, 100, 200},
        {"no message and no buttons", 0, false, 100, 160},
        {"a message and no buttons", 20, false, 100, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        measurer.size = {200, c.messageHeight};
        auto dialog =
            c.buttons ? make(c.messageHeight > 0 ? std::optional<std::string>("m") : std::nullopt,
                             "取消订单", {"返回首页"})
                      : make(c.messageHeight > 0 ? std::optional<std::string>("m") : std::nullopt,
                             std::nullopt, {});
        dialog->show();
        // Later passes must give the same heights as the first.
        dialog->show();
        harness.driver().settle();
        EXPECT_DOUBLE_EQ(dialog->backView->frame().height(), c.panel);
        // The second subview of backView is the message area.
        auto area = dialog->backView->subviews().at(1);
        EXPECT_DOUBLE_EQ(area->frame().height(), c.area);
        dialog->didmissView();
    }
}

TEST_F(CustomAlertViewTest, AMessageShowsTheRunningFigureAndAProgressIndicatorInsteadOfText) {
    auto dialog = make("请稍候，正在为您派单", "取消订单", {"返回首页"});
    dialog->show();
    harness.driver().settle();

    // The message text is replaced by a progress indicator on the panel and an animated figure.
    EXPECT_FALSE(harness.driver().isTextVisible("请稍候，正在为您派单"));
    EXPECT_TRUE(ui::ProgressHUD::hudFor(*dialog->backView));
    // The title reads around the indicator's bezel, as a person sees it.
    EXPECT_TRUE(harness.driver().isTextVisible("正在派单"));
    auto area = dialog->backView->subviews().at(1);
    ASSERT_FALSE(area->subviews().empty());
    auto figure = std::dynamic_pointer_cast<ui::ImageView>(area->subviews().front());
    // The figure is the area's first subview. It is 60 wide and cycles img_run_01 to img_run_08
    // every 0.6 seconds, and a repeat count of 0 keeps it looping.
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->frame().width(), 60);
    EXPECT_TRUE(figure->isAnimating());
    EXPECT_EQ(figure->animationRepeatCount(), 0);
    EXPECT_DOUBLE_EQ(figure->animationDuration(), 0.6);
    EXPECT_EQ(figure->animationImages().front()->name(), "img_run_01");
    EXPECT_EQ(figure->animationImages().back()->name(), "img_run_08");

    // The buttons stay usable above the indicator.
    ASSERT_TRUE(harness.driver().tapText("返回首页"));
    EXPECT_EQ(delegate->clicked, std::vector<int>{0});
}

TEST_F(CustomAlertViewTest, ShowingTwiceAddsOneDialogAndPopsInOnce) {
    auto dialog = make("m", "取消订单", {"返回首页"});
    dialog->show();
    harness.driver().settle();
    EXPECT_DOUBLE_EQ(dialog->backView->scale(), 1);
    dialog->backView->setScale(0.5);  // a second pop-in would start it from 1.3 again
    dialog->show();
    harness.driver().settle();

    EXPECT_EQ(dialogsOnWindow(), 1U);
    EXPECT_DOUBLE_EQ(dialog->backView->scale(), 0.5);
    // willPresent is called on each layout pass, at least three times here. Each call posts
    // exactly one notification.
    EXPECT_GE(delegate->willPresent, 3);
    EXPECT_EQ(posted, delegate->willPresent) << "one notification per layout pass";
}

TEST_F(CustomAlertViewTest, WithoutADelegateNothingIsPosted) {
    // With an empty delegate no notification is posted, yet tapping the cancel still closes the
    // dialog.
    auto dialog = CustomAlertView::create("标题", "m", {}, "取消", {});
    dialog->show();
    harness.driver().settle();
    EXPECT_EQ(posted, 0);
    ASSERT_TRUE(harness.driver().tapText("取消"));
    EXPECT_EQ(dialogsOnWindow(), 0U);
}

TEST_F(CustomAlertViewTest, ATouchOnTheDimmedAreaOnlyAsksToHideTheKeyboard) {
    auto dialog = make("m", "取消订单", {"返回首页"});
    dialog->show();
    harness.driver().settle();
    // The point (5, 5) lies in the dimmed area outside the panel. It only asks the delegate to
    // hide the keyboard; the dialog stays and no click is reported.
    harness.driver().window().tap({5, 5});
    harness.driver().settle();
    EXPECT_EQ(delegate->keyboardHides, 1);
    EXPECT_EQ(dialogsOnWindow(), 1U);
    EXPECT_TRUE(delegate->clicked.empty());
}

TEST_F(CustomAlertViewTest, DismissingTellsTheDelegateAndTakesEverythingOff) {
    auto dialog = make("m", "取消订单", {"返回首页"});
    dialog->show();
    harness.driver().settle();
    // Dismissing reports closed once and removes both the dialog and its title from the window.
    dialog->didmissView();
    harness.driver().settle();
    EXPECT_EQ(delegate->closed, 1);
    EXPECT_EQ(dialogsOnWindow(), 0U);
    EXPECT_FALSE(harness.driver().isTextVisible("正在派单"));
}

TEST_F(CustomAlertViewTest, AWideTitleMovesToTheLeftOfTheBar) {
    // A 260-wide title moves the label to x 50 with width 220, and the icon sits at (5, 5), 30 by
    // 30.
    measurer.size = {260, 20};
    auto dialog = make(std::nullopt, "取消", {});
    dialog->show();
    harness.driver().settle();
    EXPECT_EQ(corners(*dialog->titleLabel), (Corners{50, 10, 220, 20}));
    EXPECT_EQ(corners(*dialog->titleIcon), (Corners{5, 5, 30, 30}));
    dialog->didmissView();
}

TEST_F(CustomAlertViewTest, TheCloseButtonClosesAndTellsTheDelegate) {
    auto dialog = make(std::nullopt, "取消", {});
    dialog->isNeedCloseBtn = true;
    dialog->show();
    harness.driver().settle();
    auto bar = dialog->titleBackgroundView;
    std::shared_ptr<ui::Button> close;
    // The last button among the title bar's subviews is taken as the close button.
    for (const auto& view : bar->subviews()) {
        if (auto button = std::dynamic_pointer_cast<ui::Button>(view)) {
            close = button;
        }
    }
    ASSERT_TRUE(close);
    ASSERT_TRUE(harness.driver().tapView(*close));
    // The close button reports closed and no click index, and it takes the dialog off the window.
    EXPECT_EQ(delegate->closed, 1);
    EXPECT_TRUE(delegate->clicked.empty());
    EXPECT_EQ(dialogsOnWindow(), 0U);
}

}  // namespace
