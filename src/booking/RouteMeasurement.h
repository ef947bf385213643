#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "booking/RouteFigures.h"
#include "map/RouteSearch.h"

namespace booking {

// One driving-route measurement between two points, through the map's route search. Its owner
// holds it while the answer is wanted; dropping it drops the answer, so a measurement that a
// newer one has replaced never reaches anybody.
//
//   measurement_ = RouteMeasurement::start({from, to}, [this](auto figures) { ... });
//   measurement_.reset();  // no longer wanted
//
// `done` gets the first route's figures, or none when the search failed, found no route or
// could not be sent (then `start` answers none and `done` is not called).
class RouteMeasurement : public mapkit::RouteSearchDelegate,
                         public std::enable_shared_from_this<RouteMeasurement> {
  public:
    using Done = std::function<void(std::optional<RouteFigures>)>;

    static std::shared_ptr<RouteMeasurement> start(const mapkit::DrivingRoutePlan& plan, Done done);

    void onDrivingRouteResult(mapkit::RouteSearch& search, const mapkit::DrivingRouteResult& result,
                              mapkit::SearchError error) override;

  private:
    explicit RouteMeasurement(Done done);

    std::shared_ptr<mapkit::RouteSearch> search_;
    Done done_;
};

}  // namespace booking
