#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fees/FeeCard.h"

namespace fees {

// A fixed-price order's agreement: the agreed price, the mileage and hours it was agreed for, and
// the lodging, meal and other fees, each marked as included in the price or not. An included fee
// still shows its amount.
class PriceView : public FeeCard {
  public:
    static std::shared_ptr<PriceView> create();

    std::string className() const override { return "PriceView"; }

  protected:
    PriceView() : FeeCard(CaptionColumn::HalfWidth, Rules::BetweenRows) {}

    std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const override;
};

}  // namespace fees
