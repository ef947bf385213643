#include "testing/WidgetGestures.h"

#include <algorithm>

#include "ui/DatePicker.h"
#include "ui/RefreshFooter.h"
#include "ui/RefreshHeader.h"
#include "ui/TableView.h"
#include "ui/Window.h"

namespace uitest {

namespace {

// Drags up by this share of the table's height at a time, as a thumb does.
constexpr double kScrollShare = 0.6;
// Enough drags for any list the application shows.
constexpr int kMaxDrags = 200;

}  // namespace

void WidgetGestures::drag(ui::Point from, ui::Point to, int steps) {
    steps = std::max(steps, 1);
    window_.touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        double share = static_cast<double>(step) / steps;
        window_.touchMove({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
    }
    window_.touchUp(to);
}

bool WidgetGestures::deleteRow(ui::TableView& table, const ui::IndexPath& path) {
    if (path.section >= table.numberOfSections() || path.row >= table.numberOfRows(path.section)) {
        return false;
    }
    table.scrollToRow(path, ui::TableViewScrollPosition::Middle, false);
    auto cell = table.cellForRow(path);
    if (!cell) {
        return false;
    }
    ui::Rect row = cell->frameInWindow();
    drag({row.maxX() - 20, row.midY()}, {row.minX() + 40, row.midY()});
    auto button = table.deleteButton();
    if (!button || table.rowShowingDeleteButton() != path) {
        return false;
    }
    window_.tap(button->frameInWindow().center());
    return true;
}

bool WidgetGestures::pullToRefresh(ui::TableView& table) {
    if (!table.refreshHeader()) {
        return false;
    }
    auto header = table.refreshHeader();
    if (header->isRefreshing()) {
        return false;
    }
    table.setContentOffset(table.minContentOffset());
    ui::Rect area = table.frameInWindow();
    ui::Point from{area.midX(), area.minY() + 10};
    double pull = ui::RefreshHeader::kHeight * 3;
    constexpr int kSteps = 8;
    window_.touchDown(from);
    for (int step = 1; step <= kSteps; ++step) {
        window_.touchMove({from.x, from.y + pull * step / kSteps});
    }
    // Far enough when the header offers to refresh; letting go runs its handler, which may end
    // the refresh before the finger is up.
    bool farEnough = header->state() == ui::RefreshHeader::State::Pulling;
    window_.touchUp({from.x, from.y + pull});
    return farEnough;
}

bool WidgetGestures::scrollToEnd(ui::TableView& table) {
    ui::Rect area = table.frameInWindow();
    double x = area.midX();
    double distance = area.height() * kScrollShare;
    double start = area.maxY() - 10;
    for (int i = 0; i < kMaxDrags; ++i) {
        double contentHeight = table.contentSize().height;
        drag({x, start}, {x, start - distance});
        // A footer that loaded a page (or is loading one) ends the scroll, as the person would
        // wait for the page there.
        bool loaded = table.contentSize().height != contentHeight ||
                      (table.refreshFooter() && table.refreshFooter()->isRefreshing());
        if (loaded || table.contentOffset().y >= table.maxContentOffset().y - 0.5) {
            return true;
        }
    }
    return false;
}

bool WidgetGestures::pickDate(ui::DatePicker& picker, foundation::Date date) {
    picker.pick(date);
    return picker.date() == date;
}

}  // namespace uitest
