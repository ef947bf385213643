/*
 * Drives a table's pull-to-refresh header and load-more footer through window touches and direct
 * calls, then checks their states, texts, content offsets and how often each load handler ran. The
 * fixture builds a window holding a 30-row table and attaches both refresh views in SetUp. The
 * handlers count loads by capturing `this`. The main run loop and the current date are pinned in
 * SetUp and restored in TearDown, so timing and the last-updated text never depend on the real
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/RunLoop.h"
#include "ui/RefreshFooter.h"
#include "ui/RefreshHeader.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

using ui::RefreshFooter;
using ui::RefreshHeader;
using ui::TableView;

// Serves `count` plain cells, reusing one from the table's pool when there is one; a test lowers
// `count` and reloads to get content shorter than the table.
class Rows : public ui::TableViewDataSource {
  public:
    // 30 rows of 44 points give 1320 points of content, which is 880 more than the 440-point table
    // shows.
    int count = 30;
    int numberOfRows(TableView&, int) override { return count; }
    std::shared_ptr<ui::TableViewCell> cellForRow(TableView& table, const ui::IndexPath&) override {
        auto cell = table.dequeueReusableCell("cell");
        return cell ? cell : ui::TableViewCell::create(ui::TableViewCellStyle::Default, "cell");
    }
};

// A 440-point table of 44-point rows with a header and a footer that count their loads.
class RefreshTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clearing the main run loop and switching it to a virtual clock keeps timed work from one
        // test out of the next.
        foundation::RunLoop::main().reset();
        foundation::RunLoop::main().useVirtualClock();
        // A fixed now lets the expected last-updated text be formatted from the same moment the
        // header records.
        foundation::Date::setNowForTesting(foundation::Date(1'797'000'000));
        window_->addSubview(table_);
        table_->setDataSource(rows_);
        // Each test keys its last-updated time by its own name.
        header_->setLastUpdatedTimeKey(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        table_->setRefreshHeader(header_);
        table_->setRefreshFooter(footer_);
        // Laying out here gives the table its content size, and the header and footer their
        // frames, before any touch.
        window_->layoutIfNeeded();
    }
    void TearDown() override {
        foundation::Date::resetNowForTesting();
        foundation::RunLoop::main().reset();
    }

    // A finger dragged down (positive) or up (negative) by `distance` over the table, in steps.
    void drag(double distance) {
        double x = 160;
        // Down drags start near the table's top and up drags near its bottom (it spans window y 64
        // to 504), so each finger starts on the table.
        double start = distance > 0 ? 100 : 480;
        window_->touchDown({x, start});
        // Five moves let the table follow the drag in steps rather than one jump; for drag(60) the
        // finger passes y 112, 124, 136, 148 and 160.
        for (int step = 1; step <= 5; ++step) {
            window_->touchMove({x, start + distance * step / 5});
        }
        window_->touchUp({x, start + distance});
    }

    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<TableView> table_ = TableView::create({0, 64, 320, 440});
    std::shared_ptr<Rows> rows_ = std::make_shared<Rows>();
    int headerLoads_ = 0;
    int footerLoads_ = 0;
    std::shared_ptr<RefreshHeader> header_ = RefreshHeader::create([this] { ++headerLoads_; });
    std::shared_ptr<RefreshFooter> footer_ = RefreshFooter::create([this] { ++footerLoads_; });
};

TEST_F(RefreshTest, APullPastTheHeaderRefreshesOnceAndEndingNotesTheTime) {
    EXPECT_EQ(header_->stateText(), "下拉可以刷新");
    EXPECT_EQ(header_->lastUpdatedText(), "最后更新：无记录");

    // The touches are sent by hand rather than through drag so the state can be read while the
    // finger is still down; the 200-point pull goes past the header's height.
    window_->touchDown({160, 100});
    window_->touchMove({160, 200});
    window_->touchMove({160, 300});
    EXPECT_EQ(header_->state(), RefreshHeader::State::Pulling);
    EXPECT_EQ(header_->stateText(), "松开立即刷新");
    EXPECT_LT(table_->contentOffset().y, -RefreshHeader::kHeight);
    window_->touchUp({160, 300});

    EXPECT_EQ(headerLoads_, 1);
    EXPECT_EQ(header_->stateText(), "正在刷新数据中...");
    // While refreshing, the header stays in view with the offset resting at exactly minus its
    // height.
    EXPECT_EQ(table_->contentOffset().y, -RefreshHeader::kHeight);

    header_->endRefreshing();
    EXPECT_EQ(header_->state(), RefreshHeader::State::Idle);
    EXPECT_EQ(table_->contentOffset().y, 0);
    EXPECT_EQ(
        header_->lastUpdatedText(),
        "最后更新：今天 " + foundation::DateFormatter("HH:mm").format(foundation::Date::now()));
    EXPECT_EQ(footerLoads_, 0);
}

TEST_F(RefreshTest, AShortPullSpringsBackWithoutRefreshing) {
    // A 60-point pull never reaches Pulling, so the table springs back with no load.
    drag(60);
    EXPECT_EQ(headerLoads_, 0);
    EXPECT_EQ(header_->state(), RefreshHeader::State::Idle);
    EXPECT_EQ(table_->contentOffset().y, 0);
}

TEST_F(RefreshTest, BeginRefreshingInCodeRunsTheHandlerOnceUntilEnded) {
    header_->beginRefreshing();
    // This second call comes while still refreshing and must not run the handler again.
    header_->beginRefreshing();
    EXPECT_EQ(headerLoads_, 1);
    EXPECT_TRUE(header_->isRefreshing());
}

TEST_F(RefreshTest, AttachingAgainReplacesHeaderAndFooter) {
    int newLoads = 0;
    auto newFooter = RefreshFooter::create([&] { ++newLoads; });
    table_->setRefreshFooter(newFooter);
    table_->setRefreshHeader(RefreshHeader::create([] {}));
    // Replacing both takes the old ones out of the table's view tree.
    EXPECT_EQ(footer_->superview(), nullptr);
    EXPECT_EQ(header_->superview(), nullptr);

    // A drag far past the end reaches the new footer, and the old footer's counter stays at zero.
    drag(-2000);
    EXPECT_EQ(newLoads, 1);
    EXPECT_EQ(footerLoads_, 0);
}

TEST_F(RefreshTest, ReachingTheEndLoadsMoreOnlyWhileIdle) {
    // Moving 300 points up from offset 0 stays well short of the end at 880, so the footer only
    // shows its idle text.
    drag(-300);
    EXPECT_EQ(footerLoads_, 0);
    EXPECT_EQ(footer_->stateText(), "点击加载更多");

    drag(-2000);
    EXPECT_EQ(footerLoads_, 1);
    EXPECT_EQ(footer_->stateText(), "正在加载更多的数据...");
    // The footer sits right below the last row, at 30 x 44 = 1320.
    EXPECT_EQ(footer_->frame().minY(), 30 * TableView::kDefaultRowHeight);
    // A further drag while loading must not start a second load.
    drag(-100);
    EXPECT_EQ(footerLoads_, 1);

    footer_->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer_->stateText(), "已经全部加载完毕");
    // Once no more data is marked, a pull down, a push to the end again and a tap on the footer
    // are all ignored.
    drag(200);
    drag(-2000);
    window_->tap(footer_->frameInWindow().center());
    EXPECT_EQ(footerLoads_, 1);

    // Resetting makes the footer idle again, so a tap loads.
    footer_->resetNoMoreData();
    window_->tap(footer_->frameInWindow().center());
    EXPECT_EQ(footerLoads_, 2);
}

TEST_F(RefreshTest, WithFewRowsADragUpLoadsMoreButAPullDownDoesNot) {
    // Three rows fill 132 of the 440 points, so the content cannot scroll; a pull down must not
    // load more, while even a 40-point push up does.
    rows_->count = 3;
    table_->reloadData();
    drag(100);
    EXPECT_EQ(footerLoads_, 0);
    drag(-40);
    EXPECT_EQ(footerLoads_, 1);
}

}  // namespace
