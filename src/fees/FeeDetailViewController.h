#pragma once

#include <memory>

#include "fees/DiscountView.h"
#include "fees/FeeBreakdownController.h"

namespace fees {

// The personal fee screen, opened by the personal order detail's "费用明细" with the order set in
// `detailModel`. Its column closes with the coupon deducted from the order.
class FeeDetailViewController : public FeeBreakdownController {
  public:
    static std::shared_ptr<FeeDetailViewController> create() {
        return make<FeeDetailViewController>();
    }

  protected:
    FeeDetailViewController() = default;

    std::shared_ptr<FeeCard> makeClosingCard() const override { return DiscountView::create(); }
};

}  // namespace fees
