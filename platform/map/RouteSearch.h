#pragma once

#include <memory>

#include "map/DrivingRoute.h"
#include "map/SearchError.h"

namespace mapkit {

class RouteSearch;

class RouteSearchDelegate {
  public:
    virtual ~RouteSearchDelegate() = default;
    // On success (SearchError::None) the result holds one route; otherwise none.
    virtual void onDrivingRouteResult(RouteSearch& search, const DrivingRouteResult& result,
                                      SearchError error) = 0;
};

// A driving-route search between two points. The answer comes later on the main run loop (see
// MapScript), to the delegate set at that moment; a search object released by its owner still
// answers, and a cleared delegate gets nothing.
//
//   auto search = mapkit::RouteSearch::create();
//   search->setDelegate(weak_from_this());          // a RouteSearchDelegate
//   bool sent = search->drivingSearch({from, to});  // later: onDrivingRouteResult(...)
//   // route.distance (metres), route.duration.{days,hours,minutes,seconds}, route.path
class RouteSearch : public std::enable_shared_from_this<RouteSearch> {
  public:
    static std::shared_ptr<RouteSearch> create();

    void setDelegate(std::weak_ptr<RouteSearchDelegate> delegate);
    std::weak_ptr<RouteSearchDelegate> delegate() const { return delegate_; }

    // Answers whether the search was sent: not without a started MapManager.
    bool drivingSearch(const DrivingRoutePlan& plan);

  private:
    RouteSearch() = default;

    std::weak_ptr<RouteSearchDelegate> delegate_;
};

}  // namespace mapkit
