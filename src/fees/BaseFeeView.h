#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fees/FeeCard.h"

namespace fees {

// The base fee and the surcharges for the distance and the time beyond what it covers.
class BaseFeeView : public FeeCard {
  public:
    static std::shared_ptr<BaseFeeView> create();

    std::string className() const override { return "BaseFeeView"; }

  protected:
    BaseFeeView() : FeeCard(CaptionColumn::Fixed, Rules::BetweenRows) {}

    std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const override;
};

}  // namespace fees
