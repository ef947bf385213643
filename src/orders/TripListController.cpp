/*
 * Drives the shared order list. viewDidLoad builds the segmented control and the table, with this
 * controller as the table's data source and delegate. Each appearance empties both pages and
 * starts loading through refresh_, whose pull and load-more callbacks request the selected
 * segment's next page. Every answer or failure carries the segment it was asked for, so a page
 * that arrives after a switch still lands in its own list but does not end the shown list's
 * loading. The table always reads pages_ at selectedSegment(), so each change to a page is
 * followed by reloadData.
 */
#include "orders/TripListController.h"

#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"
#include "orders/TravelViewCell.h"
#include "ui/NavigationController.h"

namespace orders {

namespace {
constexpr double kSegmentTop = 10;
constexpr double kSegmentInset = 40;
constexpr double kSegmentHeight = 30;
// The table starts at 10 + 30 + 10 = 50, just under the segments.
constexpr double kTableTop = kSegmentTop + kSegmentHeight + 10;
}  // namespace

void TripListController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    double width = view()->bounds().width();
    segCtrl_ = common::UISegmentedControlCustem::customWithItems_frame(
        {"当前行程", "历史行程"},
        {kSegmentInset, kSegmentTop, width - 2 * kSegmentInset, kSegmentHeight});
    segCtrl_->setSelectedSegmentIndex(Current);
    segCtrl_->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] { segmentCtrlClick(); }));
    view()->addSubview(segCtrl_);
    createTableView();
}

void TripListController::createTableView() {
    ui::Rect bounds = view()->bounds();
    tbview_ = ui::TableView::create({0, kTableTop, bounds.width(), bounds.height() - kTableTop});
    tbview_->setBackgroundColor(common::Theme::screenBackground());
    tbview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tbview_->setTableFooterView(ui::View::create());
    tbview_->setRowHeight(TravelViewCell::kRowHeight);
    tbview_->registerCell(TravelViewCell::kReuseIdentifier, [](const std::string& identifier) {
        return TravelViewCell::create(identifier);
    });
    tbview_->setDataSource(sharedAs<TripListController>());
    tbview_->setDelegate(sharedAs<TripListController>());
    view()->addSubview(tbview_);
    if (showsEmptyLabel()) {
        noLoadLabel_ = ui::Label::create();
        // The label is 90 wide, so its x of width/2 - 45 centres it. It starts hidden;
        // numberOfRows shows it only while the list is empty.
        noLoadLabel_->setFrame({bounds.width() / 2 - 45, 50, 90, 40});
        noLoadLabel_->setText("无相关数据");
        noLoadLabel_->setTextAlignment(ui::TextAlignment::Center);
        noLoadLabel_->setTextColor(ui::Color::gray(0.5));
        noLoadLabel_->setHidden(true);
        tbview_->addSubview(noLoadLabel_);
    }
}

void TripListController::viewDidLayoutSubviews() {
    // The table fills the screen under the segments, whatever the bar leaves of it.
    ui::Rect bounds = view()->bounds();
    tbview_->setFrame({0, kTableTop, bounds.width(), bounds.height() - kTableTop});
}

void TripListController::viewWillAppear(bool animated) {
    MenuDestinationController::viewWillAppear(animated);
    // The guard runs before the pages are cleared and the load starts.
    guardAt(GuardMoment::Appearance);
    // A return from an order's detail shows fresh data: both segments start from their first page.
    for (auto& page : pages_) {
        page.clear();
    }
    // The table is reloaded right after clearing, so it never asks for rows from the dropped
    // pages.
    tbview_->reloadData();
    refresh_.attach(*tbview_, whileAlive([this] { loadNewData(); }),
                    whileAlive([this] { loadMoreData(); }));
    refresh_.startLoading();
}

void TripListController::loadNewData() {
    guardAt(GuardMoment::PullToRefresh);
    // The list is emptied before the request, so the page built from it is the first one again.
    emptySegment(selectedSegment());
    refresh_.restart();
    requestPage(selectedSegment());
}

void TripListController::loadMoreData() {
    requestPage(selectedSegment());
}

void TripListController::segmentCtrlClick() {
    guardAt(GuardMoment::SegmentTapped);
    int index = segCtrl_->selectedSegmentIndex();
    // Any index that is not one of the two segments, such as none selected, returns before the
    // second guard moment and leaves the lists alone.
    if (index != Current && index != History) {
        return;
    }
    guardAt(GuardMoment::SegmentChosen);
    // Only the newly selected segment is emptied. The other keeps its rows until the next
    // appearance.
    emptySegment(static_cast<Segment>(index));
    refresh_.startLoading();
}

void TripListController::emptySegment(Segment segment) {
    pages_[segment].clear();
    tbview_->reloadData();
}

TripListController::Segment TripListController::selectedSegment() const {
    // Every index other than History reads as Current.
    return segCtrl_->selectedSegmentIndex() == History ? History : Current;
}

void TripListController::requestPage(Segment segment) {
    auto& page = pages_[segment];
    requests::ServiceCall::get(pagePath(segment), page.nextRequest(customerParameters()))
        .busy(requests::ServiceCall::Busy::Window)
        .refuseWhileInFlight(page.loads())
        .send(
            *this,
            [segment](TripListController& screen, const requests::ServiceCall::Answer& answer) {
                // The segment is captured by value, so the answer is appended to the list that
                // asked for it, whichever segment is selected by then.
                screen.pageAnswered(segment, answer);
            },
            [segment](TripListController& screen, const http::Error& error) {
                screen.pageFailed(segment, error);
            });
}

void TripListController::pageAnswered(Segment segment,
                                      const requests::ServiceCall::Answer& answer) {
    auto& page = pages_[segment];
    page.append(answer);
    tbview_->reloadData();
    // A page of the segment that was left fills its list for nothing more.
    if (segment == selectedSegment()) {
        // hasMore tells refresh_ whether load-more may ask for another page.
        refresh_.pageArrived(page.hasMore());
    }
}

void TripListController::pageFailed(Segment segment, const http::Error& error) {
    // The rows shown stay.
    if (segment == selectedSegment()) {
        refresh_.endLoading();
    }
    // The error is reported even when it belongs to a segment that is no longer shown.
    requests::PageRefresh::tell(error);
}

int TripListController::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    int count = static_cast<int>(pages_[selectedSegment()].rows().size());
    if (noLoadLabel_) {
        // Visibility is updated here because the table asks for the row count on every reload.
        noLoadLabel_->setHidden(count != 0);
    }
    return count;
}

std::shared_ptr<ui::TableViewCell> TripListController::cellForRow(ui::TableView& table,
                                                                  const ui::IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<TravelViewCell>(
        table.dequeueReusableCell(TravelViewCell::kReuseIdentifier));
    const auto& rows = pages_[selectedSegment()].rows();
    // A row outside the list, or a cell that is not a TravelViewCell, is returned unfilled.
    if (cell && path.row >= 0 && path.row < static_cast<int>(rows.size())) {
        cell->setAllLableTestwith(rows[static_cast<std::size_t>(path.row)]);
    }
    return cell;
}

void TripListController::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    Segment segment = selectedSegment();
    const auto& rows = pages_[segment].rows();
    auto navigation = navigationController();
    // Without a navigation controller, or for a row the list no longer has, the tap does nothing.
    if (!navigation || path.row < 0 || path.row >= static_cast<int>(rows.size())) {
        return;
    }
    navigation->push(makeDetail(rows[static_cast<std::size_t>(path.row)], segment), true);
}

void TripListController::back() {
    // A menu-opened list (pushType false) goes home; a pushed one pops its stack to the root with
    // animation.
    if (!pushType) {
        returnHome();
    } else if (auto navigation = navigationController()) {
        navigation->popToRoot(true);
    }
}

}  // namespace orders
