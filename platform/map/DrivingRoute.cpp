/*
 * Splits a count of seconds; 90061 seconds gives 1 day, 1 hour, 1 minute and 1 second.
 */
#include "map/DrivingRoute.h"

namespace mapkit {

RouteDuration RouteDuration::fromSeconds(long total) {
    RouteDuration duration;
    // A negative total counts as zero.
    total = total < 0 ? 0 : total;
    duration.days = static_cast<int>(total / 86400);
    duration.hours = static_cast<int>(total % 86400 / 3600);
    duration.minutes = static_cast<int>(total % 3600 / 60);
    duration.seconds = static_cast<int>(total % 60);
    return duration;
}

}  // namespace mapkit
