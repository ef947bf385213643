#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/MenuDestinationController.h"
#include "http/Error.h"
#include "models/OrderModer.h"
#include "net/ZOTAHttp.h"
#include "requests/Page.h"
#include "requests/PageRefresh.h"
#include "requests/ServiceCall.h"
#include "ui/Label.h"
#include "ui/SegmentedControl.h"
#include "ui/TableView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace orders {

// What the two editions' order lists ("我的订单") share: the segments "当前行程" and "历史行程",
// ten orders a page, pull-to-refresh and load-more. Every appearance starts both segments afresh
// and loads the first page of the selected one; a segment change reloads the newly selected one.
// Emptying a list drops the answers still on their way to it, and one page of a segment is asked
// at a time, so no order is ever listed twice. Opened from the side menu the back button returns
// to the home stack without animation; pushed (`pushType` true) it pops its stack to the root.
// The editions differ in their paths, their customer key and when the session guard runs.
class TripListController : public common::MenuDestinationController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
  public:
    enum Segment { Current = 0, History = 1 };

    bool pushType = false;
    void setPushType(bool pushed) { pushType = pushed; }

    const std::shared_ptr<ui::SegmentedControl>& segCtrl() const { return segCtrl_; }
    const std::shared_ptr<ui::TableView>& tbview() const { return tbview_; }
    // The rows of the current (`orderData`) and the history (`mutaData`) segment.
    const std::vector<models::OrderModer>& orderData() const { return pages_[Current].rows(); }
    const std::vector<models::OrderModer>& mutaData() const { return pages_[History].rows(); }

    int numberOfRows(ui::TableView& table, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table,
                                                  const ui::IndexPath& path) override;
    // A tap on an order opens its detail.
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

  protected:
    TripListController() : MenuDestinationController("我的订单", false) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void back() override;

    // The moments at which an edition may run the session guard.
    enum class GuardMoment { Appearance, PullToRefresh, SegmentTapped, SegmentChosen };
    virtual void guardAt(GuardMoment moment) = 0;
    // The path of a segment's pages.
    virtual std::string pagePath(Segment segment) const = 0;
    // The customer's key and value, which come before the paging keys; nothing without a user.
    virtual net::Parameters customerParameters() const = 0;
    // The edition's detail screen of an order of the segment, set up as the row tells.
    virtual std::shared_ptr<ui::ViewController> makeDetail(const models::OrderModer& order,
                                                           Segment segment) const = 0;
    // Whether the table says "无相关数据" while the selected list is empty.
    virtual bool showsEmptyLabel() const { return false; }

    Segment selectedSegment() const;

  private:
    void createTableView();
    void loadNewData();
    void loadMoreData();
    void segmentCtrlClick();
    // Empties the segment's list (dropping its answers on their way) and redraws.
    void emptySegment(Segment segment);
    void requestPage(Segment segment);
    void pageAnswered(Segment segment, const requests::ServiceCall::Answer& answer);
    void pageFailed(Segment segment, const http::Error& error);

    std::shared_ptr<ui::SegmentedControl> segCtrl_;
    std::shared_ptr<ui::TableView> tbview_;
    std::shared_ptr<ui::Label> noLoadLabel_;
    requests::PageRefresh refresh_;
    std::array<requests::Page<models::OrderModer>, 2> pages_;
};

}  // namespace orders
