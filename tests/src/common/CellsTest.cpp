/*
 * Checks the layout of three table cell types by running each one through a real table. RowsSource
 * hands out cells dequeued under the identifier "Cell" and fills each one through a per-case
 * callback. Each CellCase pairs the factory registered under that identifier with its fill, a way
 * to read the cell's outlets from left to right, and the texts that must appear. The single test
 * lays out a table 320 points wide, takes one row, and checks where the outlets sit in the content
 * view and which texts they show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommonTestSupport.h"
#include "common/FastCarViewCell.h"
#include "common/FastTwoTableCell.h"
#include "common/PersonViewCell.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"

namespace {

// A list of rows whose cells come from one registered factory, filled by `fill`.
class RowsSource : public ui::TableViewDataSource {
  public:
    using Fill = std::function<void(ui::TableViewCell&, int row)>;

    // The fill callback is moved in and then applied to every cell this source returns.
    RowsSource(int rows, Fill fill) : rows_(rows), fill_(std::move(fill)) {}

    int numberOfRows(ui::TableView&, int) override { return rows_; }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override {
        // This identifier matches the test's registerCell call, which is what ties this source to
        // each case's factory.
        auto cell = table.dequeueReusableCell("Cell");
        // Every row gets the same fill; the row index is passed on, but no case uses it.
        fill_(*cell, path.row);
        return cell;
    }

  private:
    int rows_;
    Fill fill_;
};

// One cell type under test: factory is registered with the table, fill sets the cell's content,
// outlets lists the views to check, and texts lists the strings that some outlet must show.
struct CellCase {
    std::string name;
    ui::TableView::CellFactory factory;
    RowsSource::Fill fill;
    // The cell's outlets from left to right.
    std::function<std::vector<std::shared_ptr<ui::View>>(ui::TableViewCell&)> outlets;
    std::vector<std::string> texts;
};

std::vector<CellCase> cellCases() {
    return {
        {"FastCarViewCell",
         [](const std::string& identifier) -> std::shared_ptr<ui::TableViewCell> {
             return common::FastCarViewCell::create(identifier);
         },
         [](ui::TableViewCell& cell, int) {
             // The static_cast depends on the table having built the cell with this case's
             // factory; each case names the same type in its factory and in its casts.
             auto& contact = static_cast<common::FastCarViewCell&>(cell);
             contact.img->setImage(ui::Image::named("icon_people"));
             contact.namelabel->setText("王小明");
             contact.Tellabel->setText("13812345678");
         },
         [](ui::TableViewCell& cell) -> std::vector<std::shared_ptr<ui::View>> {
             auto& contact = static_cast<common::FastCarViewCell&>(cell);
             return {contact.img, contact.namelabel, contact.Tellabel};
         },
         {"王小明", "13812345678"}},
        {"PersonViewCell",
         [](const std::string& identifier) -> std::shared_ptr<ui::TableViewCell> {
             return common::PersonViewCell::create(identifier);
         },
         [](ui::TableViewCell& cell, int) {
             auto& row = static_cast<common::PersonViewCell&>(cell);
             row.titlabel->setText("公司");
             row.rigtitlabel->setText("北京市朝阳区建国路88号");
         },
         [](ui::TableViewCell& cell) -> std::vector<std::shared_ptr<ui::View>> {
             auto& row = static_cast<common::PersonViewCell&>(cell);
             return {row.titlabel, row.rigtitlabel};
         },
         {"公司", "北京市朝阳区建国路88号"}},
        {"FastTwoTableCell",
         [](const std::string& identifier) -> std::shared_ptr<ui::TableViewCell> {
             return common::FastTwoTableCell::create(identifier);
         },
         [](ui::TableViewCell& cell, int) {
             auto& row = static_cast<common::FastTwoTableCell&>(cell);
             row.img->setImage(ui::Image::named("icon_mytrip"));
             row.messagelabel->setText("我的行程");
         },
         [](ui::TableViewCell& cell) -> std::vector<std::shared_ptr<ui::View>> {
             auto& row = static_cast<common::FastTwoTableCell&>(cell);
             return {row.img, row.messagelabel};
         },
         {"我的行程"}},
    };
}

class CellsTest : public common_test::KeyWindowTest {};

// Every outlet sits in the content view, inside a 320-point row, left to right without overlap,
// and centred on the row's middle.
TEST_F(CellsTest, OutletsLineUpInAPhoneWideRow) {
    // Each case gets a new table that is removed at the end, so cells from earlier cases never
    // stay in the window.
    for (const auto& c : cellCases()) {
        auto table = ui::TableView::create({0, 0, 320, 400});
        auto source = std::make_shared<RowsSource>(3, c.fill);
        table->registerCell("Cell", c.factory);
        table->setDataSource(source);
        window->addSubview(table);
        // Layout runs before a row is requested, so the table has its cells ready when cellForRow
        // is called.
        table->layoutIfNeeded();

        auto cell = table->cellForRow({0, 1});
        ASSERT_TRUE(cell) << c.name;
        cell->layoutIfNeeded();
        const auto& content = cell->contentView();
        // Starts at 0 so the first outlet only needs a non-negative left edge; each later outlet
        // must start at or after the previous one's right edge.
        double previousRight = 0;
        for (const auto& outlet : c.outlets(*cell)) {
            EXPECT_EQ(outlet->superview(), content) << c.name;
            ui::Rect frame = outlet->frame();
            EXPECT_GT(frame.width(), 0) << c.name;
            EXPECT_GE(frame.minX(), previousRight) << c.name;
            EXPECT_LE(frame.maxX(), content->bounds().maxX()) << c.name;
            // Equal midY values mean each outlet is centred vertically within the row's content
            // view.
            EXPECT_DOUBLE_EQ(frame.midY(), content->bounds().midY()) << c.name;
            previousRight = frame.maxX();
        }
        for (const auto& text : c.texts) {
            bool shown = false;
            for (const auto& outlet : c.outlets(*cell)) {
                // A text counts as shown if any outlet displays it, so the texts need not match
                // the outlets in order.
                shown = shown || outlet->visibleText() == text;
            }
            EXPECT_TRUE(shown) << c.name << " shows " << text;
        }
        table->removeFromSuperview();
    }
}

}  // namespace
