/*
 * Checks the table view: loading at first layout, creating cells only for rows in view, and
 * reusing them from a pool while scrolling and reloading. It also covers registered cell
 * factories, section and row geometry with title headers, selection by tap and in code, scrolling
 * to a row, separator drawing, and a data source that gives no cells or goes away. RowSource is
 * both data source and delegate and records cells made, rows displayed and rows selected. The
 * fixture attaches it without laying out, and tests call `layout()` when the table should load.
 * Value1CellTest then checks how a value-style cell splits its width between title and detail.
 */
#include "ui/TableView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "Touches.h"
#include "ui/Window.h"

namespace {

using ui::IndexPath;
using ui::TableView;
using ui::TableViewCell;

// Rows in sections, every row's text "s.r"; counts the cells it had to make itself.
class RowSource : public ui::TableViewDataSource, public ui::TableViewDelegate {
  public:
    // One entry per section, holding its row count; the default is one section of 100 rows.
    std::vector<int> rows{100};
    std::vector<double> rowHeights;  // per section; empty: the table's row height
    std::vector<std::string> titles;
    // Identifier used both to dequeue and to create cells; a test changes it to reach a registered
    // factory.
    std::string identifier = "Cell";
    int made = 0;
    std::vector<IndexPath> selected;
    std::vector<IndexPath> displayed;

    int numberOfSections(TableView&) override { return static_cast<int>(rows.size()); }
    int numberOfRows(TableView&, int section) override {
        return rows.at(static_cast<std::size_t>(section));
    }
    std::shared_ptr<TableViewCell> cellForRow(TableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell(identifier);
        if (!cell) {
            // Counted only on a pool miss, so `made` is the number of distinct cells the table
            // ever needed.
            ++made;
            cell = TableViewCell::create(ui::TableViewCellStyle::Value1, identifier);
        }
        cell->textLabel()->setText(std::to_string(path.section) + "." + std::to_string(path.row));
        return cell;
    }
    std::string titleForHeader(TableView&, int section) override {
        // Sections past the list get an empty title, which the table treats as no header.
        return static_cast<std::size_t>(section) < titles.size()
                   ? titles[static_cast<std::size_t>(section)]
                   : std::string();
    }
    std::optional<double> heightForRow(TableView&, const IndexPath& path) override {
        if (rowHeights.empty()) {
            // No value means the table's own row height, 44 points here.
            return std::nullopt;
        }
        return rowHeights.at(static_cast<std::size_t>(path.section));
    }
    void willDisplayCell(TableView&, TableViewCell&, const IndexPath& path) override {
        displayed.push_back(path);
    }
    void didSelectRow(TableView&, const IndexPath& path) override { selected.push_back(path); }
};

class TableViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_->addSubview(table_);
        table_->setDataSource(source_);
        // The same object serves as data source and delegate.
        table_->setDelegate(source_);
    }

    void layout() { window_->layoutIfNeeded(); }

    std::vector<std::string> visibleTexts() const {
        // Texts of the visible cells in the order visibleCells gives them.
        std::vector<std::string> texts;
        for (const auto& cell : table_->visibleCells()) {
            texts.push_back(cell->textLabel()->text());
        }
        return texts;
    }

    std::shared_ptr<ui::Window> window_ = ui::Window::create({0, 0, 320, 568});
    std::shared_ptr<TableView> table_ = TableView::create({0, 64, 320, 440});
    std::shared_ptr<RowSource> source_ = std::make_shared<RowSource>();
};

TEST_F(TableViewTest, LoadsAtFirstLayoutWithCellsOnlyForTheRowsInView) {
    EXPECT_TRUE(table_->visibleCells().empty());
    layout();
    // 100 rows of 44 points.
    EXPECT_EQ(table_->contentSize(), (ui::Size{320, 4400}));
    EXPECT_EQ(table_->visibleCells().size(), 10u);  // 440 / 44
    EXPECT_EQ(visibleTexts().front(), "0.0");
    EXPECT_EQ(visibleTexts().back(), "0.9");
    // Row 10 would start at 440, just below the view.
    EXPECT_EQ(table_->cellForRow({0, 10}), nullptr);
    // Row 3 starts at 3 x 44 = 132 in the table's own coordinates.
    EXPECT_EQ(table_->cellForRow({0, 3})->frame(), (ui::Rect{0, 132, 320, 44}));
}

TEST_F(TableViewTest, ScrollingReusesCellsInsteadOfMakingNewOnes) {
    layout();
    std::set<TableViewCell*> seen;
    // Steps of 7 rarely line up with 44-point rows, so an offset can show part of a row at each
    // edge, which allows up to 11 cells.
    for (double y = 0; y <= 4400; y += 7) {
        table_->setContentOffset({0, y});
        for (const auto& cell : table_->visibleCells()) {
            seen.insert(cell.get());
        }
        EXPECT_LE(table_->visibleCells().size(), 11u);
    }
    // The last step asks for 4396, which is clamped to 4400 - 440 = 3960.
    EXPECT_EQ(table_->contentOffset().y, 4400 - 440);
    EXPECT_EQ(visibleTexts().back(), "0.99");
    EXPECT_LE(source_->made, 11);
    // Every cell seen was made by the source, so scrolling took cells from nowhere else.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(source_->made));
    // willDisplayCell was called as many times as there are rows.
    EXPECT_EQ(source_->displayed.size(), 100u);
}

TEST_F(TableViewTest, ReloadReturnsCellsToThePoolAndTakesThemBack) {
    layout();
    auto before = table_->visibleCells();
    source_->rows = {3};
    // Three rows take three of the ten cells back from the pool, and no new cell is made.
    table_->reloadData();
    EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"0.0", "0.1", "0.2"}));
    EXPECT_EQ(source_->made, 10);
    std::set<TableViewCell*> earlier;
    for (const auto& cell : before) {
        earlier.insert(cell.get());
    }
    for (const auto& cell : table_->visibleCells()) {
        EXPECT_TRUE(earlier.count(cell.get()));
        EXPECT_EQ(cell->superview(), table_);
    }
    // The seven cells no longer needed wait in the pool.
    for (int i = 0; i < 7; ++i) {
        // Ten made minus three back in use leaves seven pooled.
        EXPECT_NE(table_->dequeueReusableCell("Cell"), nullptr) << i;
    }
    EXPECT_EQ(table_->dequeueReusableCell("Cell"), nullptr);
}

TEST_F(TableViewTest, DequeueAnswersOnlyForPooledOrRegisteredIdentifiers) {
    // With nothing pooled or registered, dequeue gives no cell.
    EXPECT_EQ(table_->dequeueReusableCell("Unknown"), nullptr);
    int registered = 0;
    table_->registerCell("FastTwoTableCell", [&](const std::string& id) {
        ++registered;
        return TableViewCell::create(ui::TableViewCellStyle::Default, id);
    });
    // The pool is empty, so the registered factory is called, and it receives the identifier.
    auto cell = table_->dequeueReusableCell("FastTwoTableCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "FastTwoTableCell");
    EXPECT_EQ(registered, 1);
}

TEST_F(TableViewTest, PooledCellsArePreparedForReuse) {
    struct CountingCell : TableViewCell {
        CountingCell() : TableViewCell(ui::TableViewCellStyle::Default, "Counting") {}
        void prepareForReuse() override {
            TableViewCell::prepareForReuse();
            ++prepared;
        }
        int prepared = 0;
    };
    source_->identifier = "Counting";
    table_->registerCell("Counting",
                         [](const std::string&) { return std::make_shared<CountingCell>(); });
    layout();
    table_->selectRow({0, 0}, false);
    auto first = std::static_pointer_cast<CountingCell>(table_->cellForRow({0, 0}));
    EXPECT_TRUE(first->isSelected());
    // Row 0 leaves and its cell comes back, prepared, for a row further down.
    table_->setContentOffset({0, 100});
    // At offset 100, rows 2 through 12 are in view (100 / 44 to 540 / 44), so row 0's cell is
    // freed and taken by one of rows 10 to 12.
    EXPECT_EQ(table_->cellForRow({0, 0}), nullptr);
    EXPECT_EQ(first->prepared, 1);
    // prepareForReuse cleared the selection the cell carried from row 0.
    EXPECT_FALSE(first->isSelected());
    auto reusedFor = table_->indexPathForCell(*first);
    ASSERT_TRUE(reusedFor.has_value());
    EXPECT_GE(reusedFor->row, 10);
    // cellForRow filled the reused cell again with its new row's text.
    EXPECT_EQ(first->textLabel()->text(), "0." + std::to_string(reusedFor->row));
    // Reuse keeps the content view inside the same cell.
    EXPECT_EQ(first->contentView()->superview().get(), first.get());
}

TEST_F(TableViewTest, SectionsRowHeightsAndTitleHeaders) {
    // Only section 1 gets a header, since "" and the missing third title both mean none.
    source_->rows = {1, 1, 5};
    source_->rowHeights = {70, 170, 44};
    source_->titles = {"", "统计"};
    layout();
    EXPECT_EQ(table_->numberOfSections(), 3);
    EXPECT_EQ(table_->numberOfRows(2), 5);
    EXPECT_EQ(table_->rectForRow({0, 0}), (ui::Rect{0, 0, 320, 70}));
    EXPECT_EQ(table_->rectForRow({1, 0}), (ui::Rect{0, 92, 320, 170}));  // after a 22 header
    // Section 2 starts at 92 + 170 = 262, so its row 4 sits at 262 + 4 x 44 = 438.
    EXPECT_EQ(table_->rectForRow({2, 4}), (ui::Rect{0, 438, 320, 44}));
    // A row past the section's end gives an empty rect.
    EXPECT_EQ(table_->rectForRow({2, 5}), ui::Rect{});
    // y 100 falls inside section 1's row (92 to 262), and y 80 falls in its header (70 to 92).
    EXPECT_EQ(table_->indexPathForRowAt({10, 100}), (IndexPath{1, 0}));
    EXPECT_EQ(table_->indexPathForRowAt({10, 80}), std::nullopt);  // the header

    std::vector<std::string> headerTexts;
    // Header views are found through their child's text rather than by type; exactly one must
    // carry the title.
    for (const auto& view : table_->subviews()) {
        for (const auto& child : view->subviews()) {
            if (child->visibleText() == "统计") {
                headerTexts.push_back(child->visibleText());
                EXPECT_EQ(view->frame(), (ui::Rect{0, 70, 320, 22}));
            }
        }
    }
    EXPECT_EQ(headerTexts.size(), 1u);
}

TEST_F(TableViewTest, ATapSelectsTheRowAndTellsTheDelegate) {
    layout();
    auto tapAt = [this](ui::Point inWindow) {
        auto hit = window_->hitTest(inWindow);
        ASSERT_NE(hit, nullptr);
        uitest_support::tap(*hit, hit->convertFromWindow(inWindow));
    };
    // Window y 64 + 88 + 10 = 162 is content y 98, inside row 2 (88 to 132).
    tapAt({100, 64 + 44 * 2 + 10});
    EXPECT_EQ(source_->selected, (std::vector<IndexPath>{{0, 2}}));
    EXPECT_EQ(table_->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(table_->cellForRow({0, 2})->isSelected());

    tapAt({100, 64 + 44 * 5 + 10});
    // Selection is single, so tapping row 5 clears row 2.
    EXPECT_FALSE(table_->cellForRow({0, 2})->isSelected());
    EXPECT_TRUE(table_->cellForRow({0, 5})->isSelected());

    // Code selects without telling the delegate; deselecting another row changes nothing.
    table_->selectRow({0, 1}, true);
    table_->deselectRow({0, 7}, true);
    EXPECT_EQ(table_->indexPathForSelectedRow(), (IndexPath{0, 1}));
    table_->deselectRow({0, 1}, true);
    EXPECT_EQ(table_->indexPathForSelectedRow(), std::nullopt);
    // Only the two taps reached the delegate.
    EXPECT_EQ(source_->selected.size(), 2u);
}

TEST_F(TableViewTest, ADragScrollsAndSelectsNothing) {
    layout();
    auto cell = table_->cellForRow({0, 5});
    // Touches go straight to row 5's cell, in its own coordinates; 150 points of upward travel
    // scroll the table instead of selecting.
    uitest_support::touchDown(*cell, {100, 20});
    uitest_support::touchMove(*cell, {100, -30});
    uitest_support::touchMove(*cell, {100, -130});
    uitest_support::touchUp(*cell, {100, -130});
    EXPECT_GT(table_->contentOffset().y, 80);
    EXPECT_TRUE(source_->selected.empty());
    EXPECT_EQ(table_->indexPathForSelectedRow(), std::nullopt);
}

TEST_F(TableViewTest, ScrollToRowPlacesTheRow) {
    layout();
    struct Case {
        IndexPath path;
        ui::TableViewScrollPosition position;
        double offset;
    };
    // The cases run in order, each starting where the last left the offset. Row 50 spans 2200 to
    // 2244, so Bottom gives 2244 - 440, and Middle puts its centre, 2222, half a view down. Row 99
    // at Top would need 4356, which is clamped to 3960. None moves only as far as needed: row 0,
    // above the view, comes to the top at 0, and row 20, spanning 880 to 924 below the view, comes
    // to the bottom at 484.
    for (const Case& c : {Case{{0, 50}, ui::TableViewScrollPosition::Top, 2200},
                          Case{{0, 50}, ui::TableViewScrollPosition::Bottom, 2244 - 440},
                          Case{{0, 50}, ui::TableViewScrollPosition::Middle, 2222 - 220},
                          Case{{0, 99}, ui::TableViewScrollPosition::Top, 4400 - 440},
                          Case{{0, 0}, ui::TableViewScrollPosition::None, 0},
                          Case{{0, 20}, ui::TableViewScrollPosition::None, 924 - 440}}) {
        table_->scrollToRow(c.path, c.position, false);
        EXPECT_EQ(table_->contentOffset().y, c.offset) << c.path;
        // Whatever the position, the row ends up with a cell.
        EXPECT_NE(table_->cellForRow(c.path), nullptr) << c.path;
    }
}

TEST_F(TableViewTest, AnEmptyFooterViewEndsTheSeparatorsAtTheLastRow) {
    source_->rows = {3};
    layout();
    auto fillerLines = [this] {
        uitest_support::RecordingCanvas canvas;
        table_->draw(canvas);
        return canvas.lines.size();
    };
    EXPECT_EQ(fillerLines(), 7u);  // empty rows from 132 down to 440
    // An empty footer view stops the filler separators below the last row and adds no height,
    // leaving 3 x 44 = 132.
    table_->setTableFooterView(ui::View::create());
    layout();
    EXPECT_EQ(fillerLines(), 0u);
    EXPECT_EQ(table_->contentSize().height, 132);

    // Each row still draws its own separator.
    uitest_support::RecordingCanvas canvas;
    table_->cellForRow({0, 2})->draw(canvas);
    ASSERT_EQ(canvas.lines.size(), 1u);
    // The separator starts 15 points in from the cell's left edge.
    EXPECT_EQ(canvas.lines[0].from.x, 15);
}

TEST_F(TableViewTest, MissingCellsAndAGoneDataSourceLeaveBlankRows) {
    struct NoCells : RowSource {
        std::shared_ptr<TableViewCell> cellForRow(TableView&, const IndexPath&) override {
            return nullptr;
        }
    };
    auto blank = std::make_shared<NoCells>();
    table_->setDataSource(blank);
    layout();
    EXPECT_EQ(table_->numberOfRows(0), 100);
    // The rows are counted, but without cells none shows.
    EXPECT_TRUE(table_->visibleCells().empty());

    // This drops the only reference the test holds; the table then reports no sections, so it does
    // not keep its data source alive.
    blank.reset();
    table_->reloadData();
    EXPECT_EQ(table_->numberOfSections(), 0);
    EXPECT_EQ(table_->contentSize().height, 0);
}

TEST(TableViewCellTest, StylesPlaceTheirLabels) {
    auto value1 = TableViewCell::create(ui::TableViewCellStyle::Value1, "str");
    value1->setFrame({0, 0, 320, 44});
    value1->textLabel()->setText("账户余额 0.00");
    value1->detailTextLabel()->setText("充值");
    value1->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    value1->layoutIfNeeded();
    // The disclosure indicator takes width from the content view.
    EXPECT_LT(value1->contentView()->frame().width(), 320);
    // The detail ends 15 points short of the content view's right edge.
    EXPECT_EQ(value1->detailTextLabel()->frame().maxX(),
              value1->contentView()->frame().width() - 15);
    EXPECT_LE(value1->textLabel()->frame().maxX(), value1->detailTextLabel()->frame().minX());

    auto subtitle = TableViewCell::create(ui::TableViewCellStyle::Subtitle, "cellID");
    subtitle->setFrame({0, 0, 70, 44});
    subtitle->textLabel()->setText("80后");
    subtitle->detailTextLabel()->setText("x");
    subtitle->layoutIfNeeded();
    // The Subtitle style puts the detail right under the title.
    EXPECT_EQ(subtitle->detailTextLabel()->frame().minY(), subtitle->textLabel()->frame().maxY());

    // A title of as many lines as needed wraps at the row's width and stays inside the row.
    auto wrapped = TableViewCell::create(ui::TableViewCellStyle::Subtitle, "cellID");
    wrapped->setFrame({0, 0, 160, 50});
    // Zero lines lets the title wrap to as many lines as it needs.
    wrapped->textLabel()->setNumberOfLines(0);
    wrapped->textLabel()->setText("上海市黄浦区人民大道200号上海市黄浦区人民大道200号");
    wrapped->layoutIfNeeded();
    const ui::Rect title = wrapped->textLabel()->frame();
    // A frame taller than twice the font's point size shows that the title wrapped.
    EXPECT_GT(title.height(), wrapped->textLabel()->font().pointSize * 2);
    EXPECT_LE(title.maxY(), 50);
    EXPECT_GE(title.minY(), 0);
    EXPECT_LE(title.maxX(), wrapped->contentView()->frame().width());

    auto plain = TableViewCell::create();
    // The Default style has no detail label.
    EXPECT_EQ(plain->detailTextLabel(), nullptr);
    plain->imageView()->setImage(ui::Image::withColor(ui::Color::black(), {20, 20}));
    plain->setFrame({0, 0, 320, 44});
    plain->layoutIfNeeded();
    // The image pushes the title to x 50.
    EXPECT_EQ(plain->textLabel()->frame().minX(), 50);
}

// How a value-style row shares its width: the title keeps its natural width and the detail,
// right-aligned at the margin, takes what is left.
struct Value1Case {
    std::string name;
    std::string title;
    std::string detail;
    // Whether the title should get at least its natural width.
    bool titleWhole;
    // Whether the detail should get at least its natural width.
    bool detailWhole;
};

// Lets gtest print a case by its name.
void PrintTo(const Value1Case& row, std::ostream* out) {
    *out << row.name;
}

class Value1CellTest : public ::testing::TestWithParam<Value1Case> {
  protected:
    static double naturalWidth(const ui::Label& label) {
        // The label text's width from the current measurer, used as the label's natural width.
        return ui::TextMeasurer::current().measure(label.text(), label.textStyle(), 0).width;
    }
};

TEST_P(Value1CellTest, TheTitleKeepsItsWidthAndTheDetailTakesTheRest) {
    const Value1Case& row = GetParam();
    auto cell = TableViewCell::create(ui::TableViewCellStyle::Value1, "info");
    cell->setFrame({0, 0, 320, 44});
    cell->textLabel()->setText(row.title);
    cell->detailTextLabel()->setText(row.detail);
    cell->layoutIfNeeded();

    const ui::Rect title = cell->textLabel()->frame();
    const ui::Rect detail = cell->detailTextLabel()->frame();
    // Both labels keep this margin from the cell's edges.
    const double margin = 15;
    EXPECT_EQ(title.minX(), margin);
    EXPECT_EQ(detail.maxX(), 320 - margin);
    EXPECT_LE(title.maxX(), detail.minX()) << "the labels overlap";
    // Comparing with the case's flag checks both ways: text expected whole is whole, and text
    // expected cut is cut.
    EXPECT_EQ(title.width() >= naturalWidth(*cell->textLabel()), row.titleWhole);
    EXPECT_EQ(detail.width() >= naturalWidth(*cell->detailTextLabel()), row.detailWhole);
    if (row.titleWhole) {
        // Even when the detail must be cut, a title that fits leaves it some width.
        EXPECT_GT(detail.width(), 0) << "a title that fits leaves the detail some room";
    } else {
        EXPECT_EQ(title.maxX(), 320 - margin) << "a cut title still takes the whole row";
        EXPECT_EQ(detail.width(), 0);
    }
}

// The generator names each instantiated test after its case, so case names must stay valid gtest
// names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, Value1CellTest,
    ::testing::Values(Value1Case{"BothFit", "E_mail", "zw@ondrel.cn", true, true},
                      Value1Case{"LongDetailIsCut", "E_mail",
                                 "zhang.wei.procurement.department@anda-technology-group.com.cn",
                                 true, false},
                      Value1Case{"NoTitleLeavesTheRowToTheDetail", "",
                                 "an address that fits in the row", true, true},
                      Value1Case{"ATitleWiderThanTheRowLeavesNoRoom",
                                 "a title that is far too long to fit on one row of the table", "x",
                                 false, false}),
    [](const ::testing::TestParamInfo<Value1Case>& info) { return info.param.name; });

}  // namespace
