#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "map/CityMap.h"
#include "map/SegmentIndex.h"

namespace mapkit {

// The drivable network of one city, built from its road lines:
// - a node where a road ends, where two roads share a vertex (that is how ramps join an elevated
//   road to the ground), where two roads of the same level cross, and where a road's end lies
//   within `kJoinMetres` of another road (a hand-drawn T-junction that stops just short);
// - an edge for each piece of road between two nodes, both ways, timed by its class's speed.
// Roads of different levels cross without meeting.
class RoadGraph {
  public:
    static constexpr double kJoinMetres = 40;

    struct Edge {
        std::uint32_t from = 0;
        std::uint32_t to = 0;
        std::uint32_t road = 0;  // index into the city's roads
        RoadLevel level = RoadLevel::Ground;
        double metres = 0;
        double seconds = 0;
        std::vector<Coordinate> points;  // from `from` to `to`, both included
    };
    struct Link {
        std::uint32_t edge = 0;
        std::uint32_t neighbour = 0;
    };

    explicit RoadGraph(const CityMap& city);

    // Driving speed of a road class in metres a second.
    static double speedOf(RoadClass roadClass);
    // The highest speed of any edge this network holds (the slowest class's when it holds none):
    // A* divides straight distances by it, so the estimate is as tight as the data allows.
    double fastestSpeed() const { return fastestSpeed_; }

    std::size_t nodeCount() const { return nodes_.size(); }
    Coordinate node(std::uint32_t id) const { return nodes_[id]; }
    const std::vector<Edge>& edges() const { return edges_; }
    const std::vector<Link>& links(std::uint32_t node) const { return links_[node]; }

    // The edges' segments, for snapping; a segment's owner is its edge, its piece the index of
    // its first point within the edge.
    const SegmentIndex& segments() const { return segments_; }

    // How many groups of nodes that cannot reach each other (1 for a connected network).
    int componentCount() const;

  private:
    void addRoadEdges(const CityMap& city, std::uint32_t road,
                      const std::vector<Coordinate>& points, const std::vector<bool>& isNode);
    std::uint32_t nodeAt(Coordinate point);

    std::vector<Coordinate> nodes_;
    std::vector<Edge> edges_;
    std::vector<std::vector<Link>> links_;
    double fastestSpeed_ = 0;
    SegmentIndex segments_;
    // Only while building: the node at each vertex key.
    std::unordered_map<std::int64_t, std::uint32_t> nodeKeys_;
};

}  // namespace mapkit
