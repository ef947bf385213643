/*
 * Drives a table screen through the AppDriver's widget helpers: deleting a row by swipe, scrolling
 * to the end, pulling to refresh and picking a date. ListScreen acts as its own data source over a
 * vector of row strings; its refresh header starts the list over and its footer appends a page,
 * each ending its own refreshing state. The fixture launches ListApp, which wraps the screen in a
 * navigation controller, and tests then read the screen's counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Calendar.h"
#include "foundation/Date.h"
#include "testing/AppDriver.h"
#include "ui/Application.h"
#include "ui/DatePicker.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

using uitest::AppDriver;

// A list screen as the management and order screens make it: deletable rows, a refresh header
// that starts over and a footer that appends a page, and a date picker in a panel below.
class ListScreen : public ui::ViewController,
                   public ui::TableViewDataSource,
                   public ui::TableViewDelegate {
  public:
    std::vector<std::string> rows;
    std::vector<int> deleted;
    int refreshes = 0;
    int pages = 0;
    int dateChanges = 0;
    std::shared_ptr<ui::TableView> table;
    std::shared_ptr<ui::DatePicker> picker;

    int numberOfRows(ui::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& t,
                                                  const ui::IndexPath& path) override {
        auto cell = t.dequeueReusableCell("c");
        if (!cell) {
            cell = ui::TableViewCell::create(ui::TableViewCellStyle::Default, "c");
        }
        // at() throws if the table asks for a row the vector lacks.
        cell->textLabel()->setText(rows.at(static_cast<std::size_t>(path.row)));
        return cell;
    }
    bool canEditRow(ui::TableView&, const ui::IndexPath&) override { return true; }
    // Records the row, erases it and reloads, so deleting row 7 of 10 leaves 9 rows.
    void commitEditingStyle(ui::TableView& t, ui::TableViewCellEditingStyle,
                            const ui::IndexPath& path) override {
        deleted.push_back(path.row);
        rows.erase(rows.begin() + path.row);
        t.reloadData();
    }

  protected:
    void viewDidLoad() override {
        table = ui::TableView::create({0, 0, 320, 300});
        // The table takes a shared_ptr, so the screen hands out itself through shared_from_this,
        // which needs the screen to be owned by a shared_ptr as make provides.
        table->setDataSource(std::static_pointer_cast<ListScreen>(shared_from_this()));
        // Clears the rows and loads the first page again, so a refresh always leaves 10 rows;
        // appendPage also raises pages.
        table->setRefreshHeader(ui::RefreshHeader::create([this] {
            ++refreshes;
            rows.clear();
            appendPage();
            table->refreshHeader()->endRefreshing();
        }));
        table->setRefreshFooter(ui::RefreshFooter::create([this] {
            appendPage();
            table->refreshFooter()->endRefreshing();
        }));
        view()->addSubview(table);
        picker = ui::DatePicker::create({0, 320, 320, 180});
        picker->addTarget(ui::ControlEvent::ValueChanged, [this](ui::Control&) { ++dateChanges; });
        view()->addSubview(picker);
        // Loads the first page here, so pages is 1 and rows holds 10 entries before any test acts.
        appendPage();
    }

  private:
    void appendPage() {
        ++pages;
        for (int i = 0; i < 10; ++i) {
            // Names come from rows.size() before each push, so numbering runs on across pages (the
            // second page holds 行 10 to 行 19) and restarts at 行 0 after a refresh.
            rows.push_back("行 " + std::to_string(rows.size()));
        }
        table->reloadData();
    }
};

class ListApp : public ui::ApplicationDelegate {
  public:
    std::shared_ptr<ListScreen> screen = ui::ViewController::make<ListScreen>();
    bool didFinishLaunching() override {
        auto window = ui::Window::create(ui::Application::shared().mainScreenBounds());
        window->makeKeyAndVisible();
        window->setRootViewController(ui::NavigationController::create(screen));
        return true;
    }
};

class WidgetDrivingTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(driver.launch(app)); }
    AppDriver driver;
    std::shared_ptr<ListApp> app = std::make_shared<ListApp>();
};

TEST_F(WidgetDrivingTest, DeletesTheRowItNamesBySwiping) {
    ASSERT_TRUE(driver.deleteRow(0, 7));
    EXPECT_EQ(app->screen->deleted, std::vector<int>{7});
    EXPECT_EQ(app->screen->rows.size(), 9u);
    // Row 40 is not among the remaining 9, so deleteRow reports false.
    EXPECT_FALSE(driver.deleteRow(0, 40));
}

TEST_F(WidgetDrivingTest, ScrollingToTheEndLoadsPagesAndPullingRefreshesFromTheStart) {
    ASSERT_TRUE(driver.scrollToEnd());
    // The initial page plus one footer load make 2; the second scroll adds a third page, 30 rows.
    EXPECT_EQ(app->screen->pages, 2);
    ASSERT_TRUE(driver.scrollToEnd());
    EXPECT_EQ(app->screen->rows.size(), 30u);

    driver.pullToRefresh();
    EXPECT_EQ(app->screen->refreshes, 1);
    // One refresh drops the list back to the first 10 rows.
    EXPECT_EQ(app->screen->rows.size(), 10u);
}

TEST_F(WidgetDrivingTest, PicksADateAsAPersonWouldWithOneChange) {
    foundation::Calendar calendar;
    auto date = *calendar.date({2027, 1, 5, 9, 30, 0, 0});
    ASSERT_TRUE(driver.pickDate(date));
    EXPECT_EQ(app->screen->picker->date(), date);
    // A single ValueChanged for the whole pick.
    EXPECT_EQ(app->screen->dateChanges, 1);
}

}  // namespace
