#pragma once

#include <string>

namespace booking {

// The figures of a measured driving route that the estimate and the order carry.
struct RouteFigures {
    int distance = 0;   // whole metres
    long duration = 0;  // whole seconds

    // As the requests send them: "%d" and "%ld".
    std::string distanceText() const { return std::to_string(distance); }
    std::string durationText() const { return std::to_string(duration); }
};

}  // namespace booking
