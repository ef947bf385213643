#pragma once

#include <vector>

#include "map/Geo.h"

namespace mapkit {

struct RouteDuration {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // Whole seconds split into days, hours, minutes and seconds.
    static RouteDuration fromSeconds(long total);
    long totalSeconds() const { return ((days * 24L + hours) * 60L + minutes) * 60L + seconds; }
};

struct DrivingRoute {
    int distance = 0;  // metres
    RouteDuration duration;
    // From the start to the end as given, through the roads driven.
    std::vector<Coordinate> path;
};

struct DrivingRouteResult {
    std::vector<DrivingRoute> routes;
};

struct DrivingRoutePlan {
    Coordinate from;
    Coordinate to;
};

}  // namespace mapkit
