#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fees/FeeCard.h"

namespace fees {

// The fees beside the fare: tolls, parking, lodging, the empty return (reservations and own-fleet
// orders) or the long-distance fee (every other type), and the night fee.
class OtherFeeView : public FeeCard {
  public:
    static std::shared_ptr<OtherFeeView> create();

    std::string className() const override { return "OtherFeeView"; }

  protected:
    OtherFeeView() : FeeCard(CaptionColumn::Fixed, Rules::BetweenRows) {}

    std::vector<FeeRow> rowsFor(const models::OrderDetailModel& order) const override;
};

}  // namespace fees
