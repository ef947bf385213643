#pragma once

#include <memory>
#include <vector>

#include "common/MenuDestinationController.h"
#include "models/CounctModel.h"
#include "ui/SegmentedControl.h"
#include "ui/TableView.h"
#include "wallet/CouponTable.h"

namespace wallet {

// The coupon list "优惠券", opened from the personal side menu: the customer's coupons in two
// tabs, "未使用" (unused) and "已过期" (used or expired), ten a page, with pull-down refresh and
// load-more. Every appearance starts afresh on the first tab; a tab change (after the session
// guard) empties that tab and loads it again from its first page. Rows are for reading only.
// The back button returns to the home stack.
class CouponsController : public common::MenuDestinationController {
  public:
    enum Tab { Unused = 0, Ended = 1 };

    static constexpr const char* kPath = "PersonalOrder/GetPreferentialVolumeForApp";

    static std::shared_ptr<CouponsController> create() { return make<CouponsController>(); }

    const std::shared_ptr<ui::SegmentedControl>& segCtrl() const { return segCtrl_; }
    const std::shared_ptr<ui::TableView>& tbview() const { return coupons_->tbview(); }
    // The coupons of the unused tab (`dataArray`) and of the used-or-expired tab (`endData`).
    const std::vector<models::CounctModel>& dataArray() const { return coupons_->rows(Unused); }
    const std::vector<models::CounctModel>& endData() const { return coupons_->rows(Ended); }

  protected:
    CouponsController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    void segmentCtrlClick();

    std::shared_ptr<ui::SegmentedControl> segCtrl_;
    std::shared_ptr<CouponTable> coupons_;
};

}  // namespace wallet
