#pragma once

#include <mutex>

#include "map/DrivingRoute.h"
#include "map/RoadGraph.h"
#include "map/RoadLandmarks.h"
#include "map/RouteSearchBuffers.h"

namespace mapkit {

// The fastest driving route between two points of one city: each end is snapped to the nearest
// ground road (elevated roads and tunnels are entered only from their ramps) and reached by an
// access leg, then A* runs on time over the road graph, its estimate bounded by landmarks.
// Thread-safe: routes are planned one at a time.
class RoutePlanner {
  public:
    // The access leg from a point to its road: short legs are walked at this speed...
    static constexpr double kAccessSpeed = 15 / 3.6;
    // ...and a leg longer than a kilometre (a point far from any drawn road) is driven over
    // unmapped streets, a little longer than the straight line and a little faster.
    static constexpr double kLongAccessMetres = 1000;
    static constexpr double kLongAccessDetour = 1.3;
    static constexpr double kLongAccessSpeed = 30 / 3.6;
    // When the two ends lie in parts of the network that do not meet (a mistake in the data).
    static constexpr double kFallbackDetour = 1.4;
    static constexpr double kFallbackSpeed = 25 / 3.6;

    explicit RoutePlanner(const RoadGraph& graph) : graph_(graph), landmarks_(graph) {}

    DrivingRoute route(Coordinate from, Coordinate to) const;

  private:
    struct Snap;
    struct Search;
    Snap snap(Coordinate point) const;
    DrivingRoute straightRoute(Coordinate from, Coordinate to) const;

    const RoadGraph& graph_;
    RoadLandmarks landmarks_;
    // Reused by every route, so a query does not allocate arrays the size of the network; the
    // lock lets a tool or a test route from several threads.
    mutable std::mutex buffersMutex_;
    mutable RouteSearchBuffers buffers_;
};

}  // namespace mapkit
