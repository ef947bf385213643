/*
 * Keeps one Page per List at the same index and feeds the table view the rows of pages_[shown_]
 * only. startAfresh and showAfresh start loading through refresh_, whose header runs loadNewData
 * and footer loadMoreData. Both end in requestPage, and each answer comes back to pageAnswered or
 * pageFailed with the index of the list it was asked for. The view holds the table as its data
 * source and delegate by shared pointer, so the table must be made by create.
 */
#include "wallet/CouponTable.h"

#include <utility>

#include "common/Theme.h"
#include "ui/View.h"
#include "wallet/CouponsViewCell.h"

namespace wallet {

std::shared_ptr<CouponTable> CouponTable::create(std::vector<List> lists) {
    // The constructor is private, and the data source and delegate are set only here because they
    // need the shared pointer the constructor cannot give.
    std::shared_ptr<CouponTable> table(new CouponTable(std::move(lists)));
    table->tbview_->setDataSource(table);
    table->tbview_->setDelegate(table);
    return table;
}

CouponTable::CouponTable(std::vector<List> lists)
    : lists_(std::move(lists)), pages_(lists_.size()), tbview_(ui::TableView::create()) {
    tbview_->setBackgroundColor(common::Theme::formBackground());
    tbview_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tbview_->setRowHeight(CouponsViewCell::kRowHeight);
    // An empty footer view: nothing is drawn below the last coupon.
    tbview_->setTableFooterView(ui::View::create());
    tbview_->registerCell(CouponsViewCell::kReuseIdentifier, [](const std::string& identifier) {
        return CouponsViewCell::create(identifier);
    });
}

const std::vector<models::CounctModel>& CouponTable::rows(std::size_t list) const {
    // at throws std::out_of_range for an index past the last list.
    return pages_.at(list).rows();
}

std::function<void()> CouponTable::whileAlive(void (CouponTable::*body)()) {
    // weak_from_this needs the ownership set up by create; after the table is destroyed the
    // callback does nothing.
    return [weak = weak_from_this(), body] {
        if (auto alive = weak.lock()) {
            ((*alive).*body)();
        }
    };
}

void CouponTable::startAfresh() {
    for (std::size_t list = 0; list < pages_.size(); ++list) {
        pages_[list].clear();
    }
    // Back to the first list; the reload clears the old rows from the screen before loading
    // starts.
    shown_ = 0;
    tbview_->reloadData();
    // Attached again on every fresh start with new callbacks for the header and the footer.
    refresh_.attach(*tbview_, whileAlive(&CouponTable::loadNewData),
                    whileAlive(&CouponTable::loadMoreData));
    refresh_.startLoading();
}

void CouponTable::showAfresh(std::size_t list) {
    // An index past the last list is ignored and the shown list stays as it was.
    if (list >= pages_.size()) {
        return;
    }
    shown_ = list;
    empty(list);
    refresh_.startLoading();
}

void CouponTable::empty(std::size_t list) {
    pages_[list].clear();
    tbview_->reloadData();
}

void CouponTable::loadNewData() {
    // A pull on the header drops the shown list's rows, resets the paging and asks for the first
    // page again.
    empty(shown_);
    refresh_.restart();
    requestPage(shown_);
}

void CouponTable::loadMoreData() {
    requestPage(shown_);
}

void CouponTable::requestPage(std::size_t list) {
    if (list >= lists_.size()) {
        return;
    }
    const List& source = lists_[list];
    // A list without a parameters function starts from an empty object before the page keys are
    // added.
    auto parameters = source.parameters ? source.parameters() : net::Parameters::object();
    auto call = requests::ServiceCall::get(source.path, pages_[list].nextRequest(parameters));
    // Ties the call to this list's loads slot, so a second page of the same list is refused while
    // one is on its way.
    call.busy(requests::ServiceCall::Busy::Window).refuseWhileInFlight(pages_[list].loads());
    if (source.answerLog) {
        call.logAnswer(*source.answerLog);
    }
    call.send(
        *this,
        [list](CouponTable& table, const requests::ServiceCall::Answer& answer) {
            table.pageAnswered(list, answer);
        },
        [list](CouponTable& table, const http::Error& error) { table.pageFailed(list, error); });
}

void CouponTable::pageAnswered(std::size_t list, const requests::ServiceCall::Answer& answer) {
    auto& page = pages_[list];
    // The reload runs for any list, because numberOfRows and cellForRow read only the shown one.
    page.append(answer);
    tbview_->reloadData();
    // A page of a list that was left fills that list for later and tells nothing now.
    if (list == shown_) {
        refresh_.pageArrived(page.hasMore());
    }
}

void CouponTable::pageFailed(std::size_t list, const http::Error& error) {
    if (list == shown_) {
        refresh_.endLoading();
    }
    // The error is told even for a list that is not shown.
    requests::PageRefresh::tell(error);
}

int CouponTable::numberOfRows(ui::TableView& /*table*/, int /*section*/) {
    return static_cast<int>(pages_[shown_].rows().size());
}

std::shared_ptr<ui::TableViewCell> CouponTable::cellForRow(ui::TableView& table,
                                                           const ui::IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<CouponsViewCell>(
        table.dequeueReusableCell(CouponsViewCell::kReuseIdentifier));
    const auto& rows = pages_[shown_].rows();
    // A missing or foreign cell, or a row past the end, comes back unfilled.
    if (cell && path.row >= 0 && path.row < static_cast<int>(rows.size())) {
        cell->setAllLableTestwith(rows[static_cast<std::size_t>(path.row)]);
    }
    return cell;
}

void CouponTable::didSelectRow(ui::TableView& /*table*/, const ui::IndexPath& path) {
    const auto& rows = pages_[shown_].rows();
    if (!onChoose || path.row < 0 || path.row >= static_cast<int>(rows.size())) {
        return;
    }
    // A copy: the handler may empty the list.
    models::CounctModel coupon = rows[static_cast<std::size_t>(path.row)];
    // The handler is copied too, so replacing onChoose inside the call does not destroy the
    // function while it runs.
    auto choose = onChoose;
    choose(coupon);
}

}  // namespace wallet
