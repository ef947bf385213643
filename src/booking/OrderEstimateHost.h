#pragma once

#include <optional>

#include "booking/RouteFigures.h"
#include "map/DrivingRoute.h"
#include "models/AmountModel.h"
#include "net/ZOTAHttp.h"

namespace booking {

// What an order form tells its estimate, and hears from it.
class OrderEstimateHost {
  public:
    virtual ~OrderEstimateHost() = default;

    // The pick-up and the destination, or none while either is missing.
    virtual std::optional<mapkit::DrivingRoutePlan> routeEnds() const = 0;
    // The estimate request for this route, or none when it must not be asked (the form has then
    // told the person why, as for a missing vehicle level).
    virtual std::optional<net::Parameters> estimateParameters(const RouteFigures& route) = 0;
    // The estimate the form shows changed: the new answer, or none when it no longer holds.
    virtual void estimateChanged(const models::AmountModel* estimate) = 0;
};

}  // namespace booking
