#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fees/FeePanel.h"

namespace fees {

// The coupon deducted from a personal order, under the panel above it: its rule on top is the one
// separation between the two.
class DiscountView : public FeePanel {
  public:
    static std::shared_ptr<DiscountView> create();

    std::string className() const override { return "DiscountView"; }

  protected:
    DiscountView() : FeePanel(CaptionColumn::HalfWidth, Rules::AboveEachRow) {}

    std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const override;
};

}  // namespace fees
