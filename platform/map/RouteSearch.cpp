/*
 * Turns a driving plan into a route request and hands it to the shared dispatcher, which computes
 * the route from the current map data unless a scripted answer is queued.
 */
#include "map/RouteSearch.h"

#include "map/MapData.h"
#include "map/MapEngine.h"
#include "map/SearchDispatch.h"

namespace mapkit {

std::shared_ptr<RouteSearch> RouteSearch::create() {
    return std::shared_ptr<RouteSearch>(new RouteSearch());
}

void RouteSearch::setDelegate(std::weak_ptr<RouteSearchDelegate> delegate) {
    delegate_ = std::move(delegate);
}

bool RouteSearch::drivingSearch(const DrivingRoutePlan& plan) {
    MapScript::Request request;
    request.kind = MapScript::Kind::Route;
    request.plan = plan;
    return SearchDispatch::shared().search<DrivingRouteResult>(
        request, [&] { return MapEngine::route(*MapData::current(), plan); },
        [self = shared_from_this()](const DrivingRouteResult& result, SearchError error) {
            if (auto delegate = self->delegate_.lock()) {
                delegate->onDrivingRouteResult(*self, result, error);
            }
        });
}

}  // namespace mapkit
