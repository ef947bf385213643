#pragma once

#include <nlohmann/json.hpp>

#include "service/ServiceState.h"

namespace service {

// The fare of a finished trip, from the vehicle level's billing rule and the trip's distance and
// duration: the base price covers the level's included kilometres and minutes; every further
// kilometre and minute costs the level's unit prices. Computed in whole cents, so that the fee
// items add up to the total exactly.
class TripFare {
  public:
    explicit TripFare(ServiceState& state) : state_(state) {}

    // Writes the finished trip into `order`: distance and duration (driven from the pick-up to the
    // destination, or a short city trip when either point is unknown), the fee items, the total
    // "O_AMOUNT" and, as the fare before any coupon, "fareBeforeCoupon".
    void settle(nlohmann::json& order);

  private:
    // The level's rule: {"base", "perKilometre", "perMinute"} in cents and the included
    // {"kilometres", "minutes"}.
    nlohmann::json ruleOf(const nlohmann::json& order);

    ServiceState& state_;
};

}  // namespace service
