#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/CounctModel.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"
#include "wallet/ChooiceDisCountControllerDelegate.h"
#include "wallet/CouponTable.h"

namespace wallet {

// The coupons ("优惠券") that the service offers for one personal order, in the coupon list's
// rows, ten a page, with pull-down refresh and load-more. A tap on a coupon hands its face
// value, type name, id and condition amount to the delegate and pops the chooser; taps during
// the pop are ignored, so one tap is one choice. Without a delegate a tap does nothing. Back pops
// it without a choice. Each appearance lists the coupons afresh.
//
// Usage, from the screen of a finished order:
//     auto chooser = wallet::ChooiceDisCountController::create();
//     chooser->delegate = sharedAs<OrderDetailPersonController>();
//     chooser->oid = oId;
//     navigationController()->push(chooser, true);
class ChooiceDisCountController : public ui::ViewController {
  public:
    static constexpr const char* kPath = "PersonalOrder/GetPreferentialVolumeByOId";

    static std::shared_ptr<ChooiceDisCountController> create() {
        return make<ChooiceDisCountController>();
    }

    std::weak_ptr<ChooiceDisCountControllerDelegate> delegate;
    // The order's id; without one the key is left out and the service refuses the list.
    models::Number oid;
    // A note the opener may leave (the order's service type); the chooser does not read it.
    std::optional<std::string> instructions;

    const std::shared_ptr<ui::TableView>& tbview() const { return coupons_->tbview(); }
    const std::vector<models::CounctModel>& dataArray() const { return coupons_->rows(0); }

  protected:
    ChooiceDisCountController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

  private:
    CouponTable::List orderCoupons();
    net::Parameters orderParameters() const;
    void choose(const models::CounctModel& coupon);

    std::shared_ptr<CouponTable> coupons_;
    // Set once a coupon has been handed over: the chooser is on its way out.
    bool chosen_ = false;
};

}  // namespace wallet
