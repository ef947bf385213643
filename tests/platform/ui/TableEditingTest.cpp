/*
 * Covers swipe-to-delete on a table. A left swipe on an editable row shows a delete button, and
 * tapping it commits the delete through the data source. Taps, scrolls and other swipes put the
 * row back without selecting or deleting. NameList is both data source and delegate and records
 * commits and selections. The fixture's `swipe` sends window touches across one row, and
 * `tapDeleteButton` taps whatever delete button the table shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/TableView.h"
#include "ui/Window.h"

namespace {

using ui::IndexPath;
using ui::TableView;
using ui::TableViewCell;

// A list of names that deletes a name when the delete is committed, as the management screens
// do: the data goes first, then the table reloads.
class NameList : public ui::TableViewDataSource, public ui::TableViewDelegate {
  public:
    std::vector<std::string> names{"张三", "李四", "王五", "赵六"};
    // Rows handed to commitEditingStyle, in call order.
    std::vector<IndexPath> commits;
    // Rows reported by didSelectRow.
    std::vector<IndexPath> selected;
    // The answer canEditRow gives for every row.
    bool editable = true;

    int numberOfRows(TableView&, int) override { return static_cast<int>(names.size()); }
    std::shared_ptr<TableViewCell> cellForRow(TableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("cell");
        if (!cell) {
            cell = TableViewCell::create(ui::TableViewCellStyle::Default, "cell");
        }
        cell->textLabel()->setText(names.at(static_cast<std::size_t>(path.row)));
        return cell;
    }
    bool canEditRow(TableView&, const IndexPath&) override { return editable; }
    void commitEditingStyle(TableView& table, ui::TableViewCellEditingStyle style,
                            const IndexPath& path) override {
        EXPECT_EQ(style, ui::TableViewCellEditingStyle::Delete);
        commits.push_back(path);
        // The row leaves the data before the reload, so the table counts one row fewer when it
        // asks again.
        names.erase(names.begin() + path.row);
        table.reloadData();
    }
    void didSelectRow(TableView&, const IndexPath& path) override { selected.push_back(path); }
};

class TableEditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_->addSubview(table_);
        table_->setDataSource(list_);
        table_->setDelegate(list_);
        window_->layoutIfNeeded();
    }

    // A finger across row `row` from x `from` to x `to`, in steps, as the driver swipes.
    void swipe(int row, double from, double to) {
        // Row midpoint in window coordinates; the table starts at window y 64.
        double y = table_->frameInWindow().minY() + table_->rectForRow({0, row}).midY();
        window_->touchDown({from, y});
        for (int step = 1; step <= 4; ++step) {
            // y drifts one point per step so the swipe is not perfectly horizontal, yet it must
            // still count as a swipe.
            window_->touchMove({from + (to - from) * step / 4, y + step});
        }
        window_->touchUp({to, y + 4});
    }
    void tapDeleteButton() {
        auto button = table_->deleteButton();
        // This ASSERT returns from the helper only, and the caller's later expectations still run.
        ASSERT_NE(button, nullptr);
        window_->tap(button->frameInWindow().center());
    }

    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<TableView> table_ = TableView::create({0, 64, 320, 440});
    std::shared_ptr<NameList> list_ = std::make_shared<NameList>();
};

TEST_F(TableEditingTest, ASwipeLeftShowsDeleteAndTappingItCommitsThatRowOnce) {
    // A 160-point swipe left across row 2.
    swipe(2, 280, 120);
    ASSERT_EQ(table_->rowShowingDeleteButton(), (IndexPath{0, 2}));
    EXPECT_EQ(table_->deleteButton()->visibleText(), "删除");
    // The cell slides left to uncover the button while the table itself does not scroll.
    EXPECT_LT(table_->cellForRow({0, 2})->frame().minX(), 0);
    EXPECT_EQ(table_->contentOffset(), (ui::Point{0, 0}));

    tapDeleteButton();

    EXPECT_EQ(list_->commits, (std::vector<IndexPath>{{0, 2}}));
    EXPECT_EQ(list_->names, (std::vector<std::string>{"张三", "李四", "赵六"}));
    EXPECT_EQ(table_->deleteButton(), nullptr);
    // After the reload, the new row 2 sits back at x 0.
    EXPECT_EQ(table_->cellForRow({0, 2})->frame().minX(), 0);
    EXPECT_TRUE(list_->selected.empty());
}

TEST_F(TableEditingTest, NoDeleteWithoutCommit) {
    struct Case {
        const char* what;
        double from;
        double to;
        bool editable;
    };
    // Each case sets `editable` before its swipe; none shows a button, so no state carries into
    // the next case.
    const Case cases[] = {
        {"a swipe to the right", 100, 260, true},
        {"too short a swipe", 200, 180, true},
        {"a row the data source does not let edit", 280, 120, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list_->editable = c.editable;
        swipe(1, c.from, c.to);
        EXPECT_EQ(table_->deleteButton(), nullptr);
        EXPECT_TRUE(list_->commits.empty());
    }
}

TEST_F(TableEditingTest, ATapElsewhereOrAScrollPutsTheRowBackWithoutSelectingOrDeleting) {
    swipe(0, 280, 120);
    double rowY = table_->frameInWindow().minY() + table_->rectForRow({0, 3}).midY();
    // Row 3's midpoint in window coordinates; this first tap only closes row 0's button.
    window_->tap({100, rowY});
    EXPECT_EQ(table_->deleteButton(), nullptr);
    EXPECT_TRUE(list_->selected.empty());

    swipe(0, 280, 120);
    // Swiping another row puts the first one back.
    swipe(3, 280, 120);
    EXPECT_EQ(table_->rowShowingDeleteButton(), (IndexPath{0, 3}));
    EXPECT_EQ(table_->cellForRow({0, 0})->frame().minX(), 0);

    // The first tap closes row 3's button without selecting, and only the second selects.
    window_->tap({100, rowY});
    EXPECT_EQ(list_->selected, std::vector<IndexPath>{});
    window_->tap({100, rowY});
    EXPECT_EQ(list_->selected, (std::vector<IndexPath>{{0, 3}}));
    EXPECT_TRUE(list_->commits.empty());
}

TEST_F(TableEditingTest, AVerticalDragStillScrolls) {
    // Thirty rows give 1320 points of content to scroll.
    list_->names.assign(30, "行");
    table_->reloadData();
    double x = 160;
    // A mostly vertical drag with 6 points of sideways drift scrolls 400 - 200 = 200 points and
    // shows no delete button.
    window_->touchDown({x, 400});
    window_->touchMove({x + 3, 350});
    window_->touchMove({x + 6, 200});
    window_->touchUp({x + 6, 200});
    EXPECT_EQ(table_->contentOffset().y, 200);
    EXPECT_EQ(table_->deleteButton(), nullptr);
}

}  // namespace
