/*
 * Builds a table of driving times from a few landmark nodes once, in the constructor, and answers
 * lower bounds from it. The constructor picks landmarks near the corners and side middles of the
 * node box, then runs one Dijkstra per landmark to fill that landmark's column of times_, which
 * holds one row per node. timesOfPoint extends a node row to a point inside an edge. Both
 * lowerBound overloads reduce two rows to their largest finite difference, less the tolerance.
 */
#include "map/RoadLandmarks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace mapkit {

namespace {

// Marks a node that a landmark's search never reached; it is float infinity, and boundOf skips any
// column holding it.
constexpr float kUnreached = std::numeric_limits<float>::infinity();

}  // namespace

RoadLandmarks::RoadLandmarks(const RoadGraph& graph) : graph_(graph) {
    const auto landmarks = pickLandmarks();
    // count_ must be set before the table is sized and before measureFrom runs, since rows are
    // indexed as node * count_ + column.
    count_ = landmarks.size();
    times_.assign(graph_.nodeCount() * count_, kUnreached);
    for (std::size_t column = 0; column < count_; ++column) {
        measureFrom(landmarks[column], column);
    }
}

// The nodes nearest the corners and the middles of the sides of the network's box: far apart,
// and around every route, which is where landmarks bound best.
std::vector<std::uint32_t> RoadLandmarks::pickLandmarks() const {
    const std::size_t nodes = graph_.nodeCount();
    // With fewer than two nodes there are no landmarks, so isEmpty is true and the planner uses
    // its straight-line estimate instead.
    if (nodes < 2) {
        return {};
    }
    BoundingBox box;
    for (std::uint32_t n = 0; n < nodes; ++n) {
        box.add(graph_.node(n));
    }
    const double middleLat = (box.minLatitude + box.maxLatitude) / 2;
    const double middleLon = (box.minLongitude + box.maxLongitude) / 2;
    const Coordinate spots[] = {
        {box.minLatitude, box.minLongitude}, {box.maxLatitude, box.maxLongitude},
        {box.minLatitude, box.maxLongitude}, {box.maxLatitude, box.minLongitude},
        {box.minLatitude, middleLon},        {box.maxLatitude, middleLon},
        {middleLat, box.minLongitude},       {middleLat, box.maxLongitude}};
    std::vector<std::uint32_t> picked;
    for (const Coordinate& spot : spots) {
        // On a tie the lower node id is kept, since only a strictly smaller distance replaces the
        // choice.
        std::uint32_t nearest = 0;
        double best = std::numeric_limits<double>::infinity();
        for (std::uint32_t n = 0; n < nodes; ++n) {
            const Coordinate at = graph_.node(n);
            // Squared degrees are enough to compare nearness within one city.
            const double d = std::pow(at.latitude - spot.latitude, 2) +
                             std::pow(at.longitude - spot.longitude, 2);
            if (d < best) {
                best = d;
                nearest = n;
            }
        }
        // Several spots can share one nearest node, so the count ends up between one and eight.
        if (std::find(picked.begin(), picked.end(), nearest) == picked.end()) {
            picked.push_back(nearest);
        }
    }
    return picked;
}

// Dijkstra on time from one landmark over the whole network.
void RoadLandmarks::measureFrom(std::uint32_t landmark, std::size_t column) {
    using Entry = std::pair<double, std::uint32_t>;
    std::vector<double> best(graph_.nodeCount(), std::numeric_limits<double>::infinity());
    std::vector<Entry> open{{0.0, landmark}};
    best[landmark] = 0;
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<>{});
        const auto [seconds, node] = open.back();
        open.pop_back();
        // A node can sit in the heap several times; only the entry that matches its best time is
        // expanded, and larger ones are skipped.
        if (seconds > best[node]) {
            continue;
        }
        for (const RoadGraph::Link& link : graph_.links(node)) {
            const double through = seconds + graph_.edges()[link.edge].seconds;
            if (through < best[link.neighbour]) {
                best[link.neighbour] = through;
                open.push_back({through, link.neighbour});
                std::push_heap(open.begin(), open.end(), std::greater<>{});
            }
        }
    }
    // A node this landmark cannot reach keeps infinity, and the cast carries it into the float
    // table.
    for (std::size_t n = 0; n < best.size(); ++n) {
        times_[n * count_ + column] = static_cast<float>(best[n]);
    }
}

RoadLandmarks::Times RoadLandmarks::timesOfPoint(std::uint32_t edge, double fromSeconds,
                                                 double toSeconds) const {
    const RoadGraph::Edge& e = graph_.edges()[edge];
    Times times(count_);
    for (std::size_t column = 0; column < count_; ++column) {
        // The point is reached by whichever edge end is quicker, plus the part of the edge to the
        // point. With ends at 100 s and 130 s and the point 20 s from the first end and 40 s from
        // the second, min(120, 170) gives 120 s.
        const double viaFrom = times_[e.from * count_ + column] + fromSeconds;
        const double viaTo = times_[e.to * count_ + column] + toSeconds;
        times[column] = static_cast<float>(std::min(viaFrom, viaTo));
    }
    return times;
}

double RoadLandmarks::boundOf(const float* a, const float* b) const {
    double bound = 0;
    for (std::size_t column = 0; column < count_; ++column) {
        // A landmark that cannot reach both says nothing.
        if (std::isfinite(a[column]) && std::isfinite(b[column])) {
            bound = std::max(bound, static_cast<double>(std::abs(a[column] - b[column])));
        }
    }
    // Columns of 300 s and 120 s give 180 s, returned as 179.99 s; with no usable column the bound
    // stays 0, and the clamp keeps it from going negative.
    return std::max(0.0, bound - kToleranceSeconds);
}

double RoadLandmarks::lowerBound(std::uint32_t node, const Times& point) const {
    return boundOf(&times_[node * count_], point.data());
}

double RoadLandmarks::lowerBound(const Times& a, const Times& b) const {
    return boundOf(a.data(), b.data());
}

}  // namespace mapkit
