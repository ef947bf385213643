#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "map/Geo.h"

namespace mapkit {

// A grid over line segments, to find the segment nearest to a point without looking at all of
// them. Each segment carries two numbers of the owner's choosing (a line and a piece of it).
class SegmentIndex {
  public:
    struct Segment {
        Coordinate a;
        Coordinate b;
        std::uint32_t owner = 0;
        std::uint32_t piece = 0;
    };
    struct Hit {
        const Segment* segment = nullptr;
        Coordinate foot;      // the nearest point of the segment
        double fraction = 0;  // where the foot lies from a (0) to b (1)
        double distance = 0;  // metres from the query point to the foot
    };

    explicit SegmentIndex(double cellDegrees = 0.01);

    void add(const Segment& segment);
    bool isEmpty() const { return segments_.empty(); }

    // The nearest segment within `maxMetres` that `accept` lets through (every one when unset),
    // or a hit without a segment.
    Hit nearest(Coordinate point, double maxMetres,
                const std::function<bool(const Segment&)>& accept = {}) const;

    // Every segment with a point within `metres` of the given point.
    std::vector<Hit> within(Coordinate point, double metres) const;

    // The segments whose cells overlap the box (a superset of those that cross it), each once.
    std::vector<std::uint32_t> candidates(const BoundingBox& box) const;
    const Segment& segment(std::uint32_t id) const { return segments_[id]; }
    std::size_t size() const { return segments_.size(); }

  private:
    using CellKey = std::int64_t;
    CellKey keyOf(long row, long column) const;
    long rowOf(double latitude) const;
    long columnOf(double longitude) const;
    template <typename Visit>
    void visitCells(Coordinate point, long ring, Visit&& visit) const;

    double cell_;
    std::vector<Segment> segments_;
    std::unordered_map<CellKey, std::vector<std::uint32_t>> cells_;
};

// The point of segment a-b nearest to p, in a flat frame around p (exact enough within a few
// kilometres), with its fraction along the segment and its distance in metres.
SegmentIndex::Hit projectOnSegment(Coordinate point, Coordinate a, Coordinate b);

}  // namespace mapkit
