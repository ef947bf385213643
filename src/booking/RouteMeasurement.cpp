/*
 * Runs one driving-route search with the measurement itself as the search's delegate, and turns
 * the single answer into figures or none for `done`. The object is built inside a shared pointer
 * before it becomes the delegate, which is why the constructor is private behind `start`.
 */
#include "booking/RouteMeasurement.h"

#include <utility>

#include "foundation/Log.h"

namespace booking {

std::shared_ptr<RouteMeasurement> RouteMeasurement::start(const mapkit::DrivingRoutePlan& plan,
                                                          Done done) {
    auto measurement = std::shared_ptr<RouteMeasurement>(new RouteMeasurement(std::move(done)));
    measurement->search_ = mapkit::RouteSearch::create();
    measurement->search_->setDelegate(measurement);
    // When sending fails, the new measurement is dropped here and `done` is never called.
    if (!measurement->search_->drivingSearch(plan)) {
        foundation::Log::write("驾车路线检索发送失败");
        return nullptr;
    }
    return measurement;
}

RouteMeasurement::RouteMeasurement(Done done) : done_(std::move(done)) {}

void RouteMeasurement::onDrivingRouteResult(mapkit::RouteSearch&,
                                            const mapkit::DrivingRouteResult& result,
                                            mapkit::SearchError error) {
    // A success without a route is no measurement either: estimating it would price a route
    // nobody drove.
    if (error != mapkit::SearchError::None || result.routes.empty()) {
        foundation::Log::write("起终点太近");
        // `done_` may be empty, so it is checked before each call.
        if (done_) {
            done_(std::nullopt);
        }
        return;
    }
    const auto& route = result.routes.front();
    // Only the first route counts. Its duration is cut to whole seconds, and its distance is
    // passed on unchanged.
    RouteFigures figures{route.distance, route.duration.totalSeconds()};
    foundation::Log::write("时长跟距离 = " + figures.durationText() + " " + figures.distanceText());
    if (done_) {
        done_(figures);
    }
}

}  // namespace booking
