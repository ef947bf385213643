/*
 * Checks a search bar's starting look, the order in which its delegate hears editing, typing and
 * the search key, and how the cancel button comes and goes. Each test builds a fresh window and
 * bar in SetUp. The shared first responder is reset on both sides of every test, so focus from one
 * test cannot reach the next. The delegate records every call as a string in `log` for order
 * checks.
 */
#include "ui/SearchBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/FirstResponder.h"
#include "ui/Window.h"

namespace {

using ui::SearchBar;

// Notes the bar's events; shows the cancel button on begin and hides it on cancel, as the
// station picker does.
class PickerLikeDelegate : public ui::SearchBarDelegate {
  public:
    // One entry per delegate call, with the text appended for change and search.
    std::vector<std::string> log;

    void searchBarTextDidBeginEditing(SearchBar& bar) override {
        log.push_back("begin");
        bar.setShowsCancelButton(true);
    }
    void searchBarTextDidEndEditing(SearchBar&) override { log.push_back("end"); }
    void searchBarTextDidChange(SearchBar&, const std::string& text) override {
        log.push_back("change " + text);
    }
    void searchBarSearchButtonClicked(SearchBar& bar) override {
        log.push_back("search " + bar.text());
        // Resigning here produces the "end" entry after "search".
        bar.resignFirstResponder();
    }
    void searchBarCancelButtonClicked(SearchBar& bar) override {
        log.push_back("cancel");
        bar.setShowsCancelButton(false);
    }
};

class SearchBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first responder is global state shared by all tests.
        ui::FirstResponder::reset();
        window_ = ui::Window::create({0, 0, 320, 568});
        bar_ = SearchBar::create();
        bar_->setPlaceholder("请输入搜索信息");
        // sizeToFit gives the bar the default height that the first test checks.
        bar_->sizeToFit();
        bar_->setDelegate(delegate_);
        window_->addSubview(bar_);
        window_->layoutIfNeeded();
    }
    void TearDown() override { ui::FirstResponder::reset(); }

    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<SearchBar> bar_;
    std::shared_ptr<PickerLikeDelegate> delegate_ = std::make_shared<PickerLikeDelegate>();
};

TEST_F(SearchBarTest, StartsEmptyWithItsPlaceholderAndNoCancelButton) {
    EXPECT_EQ(bar_->text(), "");
    EXPECT_EQ(bar_->searchField().placeholderText(), "请输入搜索信息");
    EXPECT_EQ(bar_->frame().size, (ui::Size{320, SearchBar::kDefaultHeight}));
    // The cancel button exists but stays out of the view tree until shown.
    EXPECT_EQ(bar_->cancelButton().superview(), nullptr);
}

TEST_F(SearchBarTest, TypingThenTheSearchKeyReachTheDelegate) {
    // Tapping the field makes the bar first responder, which calls the delegate's begin.
    window_->tap(bar_->searchField().frameInWindow().center());
    ASSERT_TRUE(bar_->isFirstResponder());
    // Text goes in through the current first responder, as a keyboard would send it.
    ui::FirstResponder::current()->insertText("虹桥");
    ui::FirstResponder::current()->pressReturn();

    EXPECT_EQ(delegate_->log,
              (std::vector<std::string>{"begin", "change 虹桥", "search 虹桥", "end"}));
    EXPECT_EQ(bar_->text(), "虹桥");
}

TEST_F(SearchBarTest, TheCancelButtonShowsWhileEditingAndOnlyHidesItself) {
    window_->tap(bar_->searchField().frameInWindow().center());
    ui::FirstResponder::current()->insertText("北京");
    // Lays out after the cancel button appears, so the frames compared below are current.
    window_->layoutIfNeeded();
    ASSERT_EQ(bar_->cancelButton().superview(), bar_);
    EXPECT_EQ(bar_->cancelButton().visibleText(), "取消");
    EXPECT_LE(bar_->searchField().frame().maxX(), bar_->cancelButton().frame().minX());

    window_->tap(bar_->cancelButton().frameInWindow().center());

    EXPECT_EQ(delegate_->log.back(), "cancel");
    EXPECT_EQ(bar_->cancelButton().superview(), nullptr);
    // Cancelling hides the button but keeps the typed text.
    EXPECT_EQ(bar_->text(), "北京");
}

}  // namespace
