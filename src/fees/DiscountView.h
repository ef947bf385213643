#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fees/FeeCard.h"

namespace fees {

// The coupon deducted from a personal order, under the card above it: its rule on top is the one
// separation between the two.
class DiscountView : public FeeCard {
  public:
    static std::shared_ptr<DiscountView> create();

    std::string className() const override { return "DiscountView"; }

  protected:
    DiscountView() : FeeCard(CaptionColumn::HalfWidth, Rules::AboveEachRow) {}

    std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const override;
};

}  // namespace fees
