/*
 * Checks ActionSheet's button order and reported indices, that a tap hides the sheet before its
 * delegate hears, where the cancel button sits, and which window shows the sheet. The ScreenTest
 * base supplies window_, screen() and tapOn, and SetUp puts a root screen on the window so sheets
 * have a view to show in.
 */
#include "ui/ActionSheet.h"

#include <gtest/gtest.h>

#include "ControllerTestSupport.h"

namespace {

using ui::ActionSheet;

class RecordingSheetDelegate : public ui::ActionSheetDelegate {
  public:
    void actionSheetClickedButton(ActionSheet& sheet, int index) override {
        clicked.push_back(index);
        wasVisible = sheet.isVisible();
    }

    std::vector<int> clicked;
    // Starts true, so a false reading can only come from a click reported while the sheet was
    // hidden.
    bool wasVisible = true;
};

class ActionSheetTest : public uitest_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        window_->setRootViewController(screen("root"));
    }

    std::shared_ptr<RecordingSheetDelegate> delegate_ = std::make_shared<RecordingSheetDelegate>();
};

TEST_F(ActionSheetTest, DestructiveComesFirstThenOthersThenCancel) {
    struct Case {
        const char* cancel;
        const char* destructive;
        std::vector<std::string> others;
        std::vector<std::string> titles;
        int cancelIndex;
        int destructiveIndex;
    };
    // Titles run destructive, then others, then cancel; an empty cancel or destructive string
    // leaves that button out and its index reads -1.
    const Case cases[] = {
        {"取消", "从手机选择", {"拍照"}, {"从手机选择", "拍照", "取消"}, 2, 0},
        {"取消", "", {"a", "b"}, {"a", "b", "取消"}, 2, -1},
        {"", "删除", {}, {"删除"}, -1, 0},
        {"", "", {"a"}, {"a"}, -1, -1},
    };
    for (const Case& c : cases) {
        auto sheet = ActionSheet::create("", {}, c.cancel, c.destructive, c.others);
        EXPECT_EQ(sheet->buttonTitles(), c.titles);
        EXPECT_EQ(sheet->cancelButtonIndex(), c.cancelIndex);
        EXPECT_EQ(sheet->destructiveButtonIndex(), c.destructiveIndex);
    }
}

TEST_F(ActionSheetTest, ATappedButtonDismissesTheSheetThenReportsItsIndex) {
    auto sheet = ActionSheet::create("", delegate_, "取消", "从手机选择", {"拍照"});
    sheet->showInView(*window_->rootViewController()->view());
    ASSERT_TRUE(sheet->isVisible());
    // The sheet goes onto the window's overlay layer, not into the view it was shown in.
    EXPECT_EQ(sheet->superview(), window_->overlayLayer());
    tapOn(*sheet->buttons()[1]);
    EXPECT_EQ(delegate_->clicked, (std::vector<int>{1}));
    EXPECT_FALSE(delegate_->wasVisible);
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(ActionSheetTest, CancelSitsAtTheBottomOfTheScreen) {
    auto sheet = ActionSheet::create("", delegate_, "取消", "从手机选择", {"拍照"});
    sheet->showInView(*window_);
    auto cancel = sheet->buttons()[2]->frameInWindow();
    EXPECT_LE(cancel.maxY(), window_->bounds().maxY());
    // Cancel lies wholly below the other buttons and no lower than the window's bottom edge.
    EXPECT_GT(cancel.minY(), sheet->buttons()[1]->frameInWindow().maxY());
    tapOn(*sheet->buttons()[2]);
    EXPECT_EQ(delegate_->clicked, (std::vector<int>{2}));
}

TEST_F(ActionSheetTest, AViewOffTheWindowShowsTheSheetOnTheKeyWindow) {
    auto loose = ui::View::create();
    auto sheet = ActionSheet::create("title", {}, "取消");
    // A view in no window still gets the sheet, shown on the key window.
    sheet->showInView(*loose);
    EXPECT_EQ(sheet->window(), window_.get());
    EXPECT_EQ(sheet->className(), "UIActionSheet");
}

}  // namespace
