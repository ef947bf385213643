#pragma once

#include <cstdint>
#include <vector>

#include "map/RoadGraph.h"

namespace mapkit {

// Driving times from a few landmark nodes at the edges of the network to every node, worked out
// once at load, so that a route's estimate of the time still to go is tight: by the triangle
// inequality, getting from v to t takes at least |time(L, t) - time(L, v)| for any landmark L.
// Straight-line estimates at the top speed are far looser wherever the fast roads are few, and
// A* then searches almost the whole city. Roads are driven both ways at one speed, so one table
// a landmark serves both directions.
class RoadLandmarks {
  public:
    static constexpr std::size_t kMaxLandmarks = 8;
    // Kept off every estimate, so that the rounding of the stored times never makes one too
    // high (a route would otherwise be off by a fraction of a second).
    static constexpr double kToleranceSeconds = 0.01;

    // The times of one point from each landmark (infinity: the point cannot be reached).
    using Times = std::vector<float>;

    explicit RoadLandmarks(const RoadGraph& graph);

    bool isEmpty() const { return count_ == 0; }
    std::size_t count() const { return count_; }

    // The times of a point on an edge, `fromSeconds` from the edge's first node and `toSeconds`
    // from its last.
    Times timesOfPoint(std::uint32_t edge, double fromSeconds, double toSeconds) const;
    // A lower bound of the driving time between a node and a point whose times are given.
    double lowerBound(std::uint32_t node, const Times& point) const;
    double lowerBound(const Times& a, const Times& b) const;

  private:
    std::vector<std::uint32_t> pickLandmarks() const;
    void measureFrom(std::uint32_t landmark, std::size_t column);
    double boundOf(const float* a, const float* b) const;

    const RoadGraph& graph_;
    std::size_t count_ = 0;
    // Row per node, a column per landmark.
    std::vector<float> times_;
};

}  // namespace mapkit
