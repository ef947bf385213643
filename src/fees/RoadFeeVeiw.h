#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fees/FeeCard.h"

namespace fees {

// Tolls and parking alone, for the one-hour package and the transfers; its caption column widens
// with the screen.
class RoadFeeVeiw : public FeeCard {
  public:
    static std::shared_ptr<RoadFeeVeiw> create();

    std::string className() const override { return "RoadFeeVeiw"; }

  protected:
    RoadFeeVeiw() : FeeCard(CaptionColumn::ScreenScaled, Rules::BetweenRows) {}

    std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const override;
};

}  // namespace fees
