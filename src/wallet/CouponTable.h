#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/Error.h"
#include "models/CounctModel.h"
#include "net/ZOTAHttp.h"
#include "requests/Page.h"
#include "requests/PageRefresh.h"
#include "requests/ServiceCall.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace wallet {

// The table of coupon rows that the coupon list and the coupon chooser share: one or more paged
// lists of coupons, one of them shown, ten coupons a page, with the pull-down header that starts
// the shown list afresh and the footer that loads its next page. Each list has its own rows and
// its own requests: emptying a list drops the answers still on their way to it, and one page of
// a list is asked at a time, so no coupon is ever shown twice and an answer never lands in
// another list. A failed page leaves the rows as they were, tells why, and lets the person try
// again.
//
// Usage, in a screen holding `std::shared_ptr<wallet::CouponTable> coupons_;`:
//
//     coupons_ = wallet::CouponTable::create({{.path = "PersonalOrder/GetPreferentialVolumeByOId",
//                                              .parameters = [this] { return orderKeys(); }}});
//     coupons_->onChoose = whileAlive([this](const models::CounctModel& c) { chosen(c); });
//     view()->addSubview(coupons_->tbview());
//     ...
//     coupons_->startAfresh();  // as the screen appears
class CouponTable : public ui::TableViewDataSource,
                    public ui::TableViewDelegate,
                    public std::enable_shared_from_this<CouponTable> {
  public:
    // What one list asks the service for.
    struct List {
        std::string path;
        // The keys that come before the paging keys, asked again for every page.
        std::function<net::Parameters()> parameters;
        // Each answer is logged after this prefix, when one is given.
        std::optional<std::string> answerLog;
    };

    static std::shared_ptr<CouponTable> create(std::vector<List> lists);

    const std::shared_ptr<ui::TableView>& tbview() const { return tbview_; }
    const std::vector<models::CounctModel>& rows(std::size_t list) const;
    std::size_t shownList() const { return shown_; }

    // A tap on a row hands its coupon here; without a handler a tap only highlights.
    std::function<void(const models::CounctModel&)> onChoose;

    // Empties every list, gives the table a new header and footer and loads the first list's
    // first page through the footer.
    void startAfresh();
    // Shows `list` at once, emptied, and loads its first page through the footer.
    void showAfresh(std::size_t list);

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  private:
    using Page = requests::Page<models::CounctModel>;

    explicit CouponTable(std::vector<List> lists);

    void empty(std::size_t list);
    void loadNewData();
    void loadMoreData();
    void requestPage(std::size_t list);
    void pageAnswered(std::size_t list, const requests::ServiceCall::Answer& answer);
    void pageFailed(std::size_t list, const http::Error& error);
    // `body` as a callback of the table's own views, which never keeps this component alive.
    std::function<void()> whileAlive(void (CouponTable::*body)());

    std::vector<List> lists_;
    // A page holds its calls' slot, which cannot move: a deque keeps them in place.
    std::deque<Page> pages_;
    std::size_t shown_ = 0;
    std::shared_ptr<ui::TableView> tbview_;
    requests::PageRefresh refresh_;
};

}  // namespace wallet
