/*
 * Plans a driving route in three steps. Both ends are snapped onto the nearest ground-level edge,
 * then a Search runs A* over the graph extended by two virtual nodes at the feet. route then walks
 * the predecessor chain back to stitch the edges' geometry into a path. The duration adds the
 * access legs at both ends to the searched time, and the distance adds the edge stretches driven
 * to both legs' metres. The shared search buffers are used under buffersMutex_. When either end
 * finds no road, or the search runs out without reaching the goal, straightRoute answers instead.
 */
#include "map/RoutePlanner.h"

#include <cmath>
#include <limits>

#include "foundation/Log.h"

namespace mapkit {

namespace {

constexpr std::uint32_t kNone = RouteSearchBuffers::kNone;

// Far enough for any point of a city to find a road.
constexpr double kMaxSnapMetres = 100000;

// A 500 m leg is walked at 15 km/h, taking 120 s. A 2000 m leg is past the kilometre limit, so it
// becomes 2600 m driven at 30 km/h, taking 312 s.
double accessSeconds(double metres) {
    if (metres > RoutePlanner::kLongAccessMetres) {
        return metres * RoutePlanner::kLongAccessDetour / RoutePlanner::kLongAccessSpeed;
    }
    return metres / RoutePlanner::kAccessSpeed;
}

// The leg's length as counted in the route's distance, with the same detour above a kilometre:
// 2000 m counts as 2600 m.
double accessMetres(double metres) {
    return metres > RoutePlanner::kLongAccessMetres ? metres * RoutePlanner::kLongAccessDetour
                                                    : metres;
}

}  // namespace

// Where an end meets the network: the foot on an edge, how far along the edge it lies, and the
// cost of getting from the point to the foot.
struct RoutePlanner::Snap {
    Coordinate point;
    Coordinate foot;
    // Stays kNone when no ground road lies within kMaxSnapMetres; route then answers a straight
    // estimate.
    std::uint32_t edge = kNone;
    std::uint32_t piece = 0;  // the foot lies after the edge's point `piece`
    double alongMetres = 0;   // from the edge's first point to the foot
    double legMetres = 0;
    double legSeconds = 0;
};

// One A* run over buffers kept by the planner. Node ids are the graph's, plus two virtual nodes:
// the start's foot and the goal's.
struct RoutePlanner::Search {
    const RoadGraph& graph;
    const RoadLandmarks& landmarks;
    const Snap& start;
    const Snap& goal;
    RouteSearchBuffers& buffers;
    // The two virtual ids follow the last graph node, as nodeCount and nodeCount + 1, which is why
    // the buffers are started with two extra slots.
    std::uint32_t startNode;
    std::uint32_t goalNode;
    RoadLandmarks::Times goalTimes;

    Search(const RoutePlanner& planner, const Snap& s, const Snap& t)
        : graph(planner.graph_),
          landmarks(planner.landmarks_),
          start(s),
          goal(t),
          buffers(planner.buffers_),
          startNode(static_cast<std::uint32_t>(graph.nodeCount())),
          goalNode(startNode + 1),
          goalTimes(timesOf(goal)) {
        // This restarts the shared buffers, so a Search is built only while the planner's mutex is
        // held.
        buffers.start(graph.nodeCount() + 2);
    }

    RoadLandmarks::Times timesOf(const Snap& snap) const {
        const RoadGraph::Edge& e = graph.edges()[snap.edge];
        return landmarks.timesOfPoint(snap.edge, secondsAlong(snap.edge, snap.alongMetres),
                                      secondsAlong(snap.edge, e.metres - snap.alongMetres));
    }

    Coordinate at(std::uint32_t node) const {
        return node == startNode ? start.foot : node == goalNode ? goal.foot : graph.node(node);
    }
    // Time is spread evenly over an edge's length; an edge of zero length costs 0.
    double secondsAlong(std::uint32_t edge, double metres) const {
        const RoadGraph::Edge& e = graph.edges()[edge];
        return e.metres > 0 ? e.seconds * metres / e.metres : 0;
    }

    template <typename Relax>
    void neighbours(std::uint32_t node, Relax&& relax) const {
        // The start foot leads only to the two ends of its own edge, each costed by the part of
        // the edge up to that end. It also leads straight to the goal foot when both feet lie on
        // one edge, costed by the stretch between them.
        if (node == startNode) {
            const RoadGraph::Edge& e = graph.edges()[start.edge];
            relax(e.from, start.edge, secondsAlong(start.edge, start.alongMetres));
            relax(e.to, start.edge, secondsAlong(start.edge, e.metres - start.alongMetres));
            if (goal.edge == start.edge) {
                relax(goalNode, start.edge,
                      secondsAlong(start.edge, std::abs(goal.alongMetres - start.alongMetres)));
            }
            return;
        }
        for (const RoadGraph::Link& link : graph.links(node)) {
            relax(link.neighbour, link.edge, graph.edges()[link.edge].seconds);
        }
        // The goal foot is reached from either end of the goal's edge by the part of that edge up
        // to it; the goal node is never expanded, because run stops when it is popped.
        const RoadGraph::Edge& g = graph.edges()[goal.edge];
        if (node == g.from) {
            relax(goalNode, goal.edge, secondsAlong(goal.edge, goal.alongMetres));
        }
        if (node == g.to) {
            relax(goalNode, goal.edge, secondsAlong(goal.edge, g.metres - goal.alongMetres));
        }
    }

    // Never more than the fastest way to the goal, so the first time the goal leaves the open
    // list its route is best: the landmarks' bound, or without landmarks the straight line at
    // the network's top speed.
    double estimateFor(std::uint32_t node) const {
        // A reached node reuses its stored estimate, so all of its heap entries are judged against
        // one value.
        if (buffers.reached(node)) {
            return buffers.estimate(node);
        }
        if (node == goalNode) {
            return 0;
        }
        if (landmarks.isEmpty()) {
            return distanceMetres(at(node), goal.foot) / graph.fastestSpeed();
        }
        // The start foot has no row in the table, so its times are derived from its edge, as the
        // goal's are.
        return node == startNode ? landmarks.lowerBound(timesOf(start), goalTimes)
                                 : landmarks.lowerBound(node, goalTimes);
    }

    bool run() {
        buffers.reach(startNode, 0, kNone, kNone, estimateFor(startNode));
        buffers.push({buffers.estimate(startNode), startNode});
        while (!buffers.openIsEmpty()) {
            const RouteSearchBuffers::Entry entry = buffers.pop();
            const double f = entry.first;
            const std::uint32_t node = entry.second;
            if (node == goalNode) {
                return true;
            }
            const double cost = buffers.cost(node);
            // An entry whose total exceeds the node's current cost plus its estimate was pushed
            // before a cheaper way was found; the 1e-9 slack keeps rounding from discarding the
            // live entry.
            if (f > cost + buffers.estimate(node) + 1e-9) {
                continue;  // a stale entry
            }
            neighbours(node, [&](std::uint32_t next, std::uint32_t edge, double seconds) {
                const double through = cost + seconds;
                if (through < buffers.cost(next)) {
                    const double estimate = estimateFor(next);
                    buffers.reach(next, through, node, edge, estimate);
                    buffers.push({through + estimate, next});
                }
            });
        }
        return false;
    }
};

RoutePlanner::Snap RoutePlanner::snap(Coordinate point) const {
    Snap snap;
    snap.point = point;
    const SegmentIndex::Hit hit =
        graph_.segments().nearest(point, kMaxSnapMetres, [&](const SegmentIndex::Segment& s) {
            return graph_.edges()[s.owner].level == RoadLevel::Ground;
        });
    if (!hit.segment) {
        return snap;
    }
    snap.edge = hit.segment->owner;
    snap.piece = hit.segment->piece;
    snap.foot = hit.foot;
    const auto& points = graph_.edges()[snap.edge].points;
    // The distance along the edge to the foot is the full length of every piece before the foot's
    // piece, plus the part of that piece up to the foot.
    for (std::uint32_t k = 0; k < snap.piece; ++k) {
        snap.alongMetres += distanceMetres(points[k], points[k + 1]);
    }
    snap.alongMetres += distanceMetres(points[snap.piece], hit.foot);
    snap.legMetres = accessMetres(hit.distance);
    snap.legSeconds = accessSeconds(hit.distance);
    return snap;
}

namespace {

// A point on an edge: how far along it, after which of its points, and where.
struct EdgePosition {
    double along = 0;
    std::uint32_t piece = 0;
    Coordinate point;
};

EdgePosition startOf(const RoadGraph::Edge& edge) {
    return {0, 0, edge.points.front()};
}

// The last piece begins at the second-to-last point, so the edge needs at least two points.
EdgePosition endOf(const RoadGraph::Edge& edge) {
    return {edge.metres, static_cast<std::uint32_t>(edge.points.size() - 2), edge.points.back()};
}

void append(std::vector<Coordinate>& path, Coordinate point) {
    if (path.empty() || !(path.back() == point)) {
        path.push_back(point);
    }
}

// Appends the edge's points from one position to the other, in the direction driven.
void appendBetween(std::vector<Coordinate>& path, const RoadGraph::Edge& edge, EdgePosition a,
                   EdgePosition b) {
    // Forward travel appends the interior points after a's piece up to b's. Backward travel builds
    // the forward run from b to a and appends it reversed.
    if (a.along <= b.along) {
        append(path, a.point);
        for (std::uint32_t k = a.piece + 1; k <= b.piece; ++k) {
            append(path, edge.points[k]);
        }
        append(path, b.point);
        return;
    }
    std::vector<Coordinate> forward;
    appendBetween(forward, edge, b, a);
    for (auto it = forward.rbegin(); it != forward.rend(); ++it) {
        append(path, *it);
    }
}

}  // namespace

DrivingRoute RoutePlanner::route(Coordinate from, Coordinate to) const {
    const Snap start = snap(from);
    const Snap goal = snap(to);
    if (start.edge == kNone || goal.edge == kNone) {
        return straightRoute(from, to);
    }
    // The lock lasts for the whole search and the chain walk, since both read the shared buffers.
    std::lock_guard lock(buffersMutex_);
    Search search(*this, start, goal);
    if (!search.run()) {
        foundation::Log::write(
            "map route: the two ends lie in parts of the road network that "
            "do not meet; answering a straight estimate");
        return straightRoute(from, to);
    }
    // Predecessors lead from the goal foot back to the start foot, so the chain is collected goal
    // first and read in reverse.
    std::vector<std::uint32_t> chain;
    for (std::uint32_t node = search.goalNode; node != search.startNode;
         node = search.buffers.previous(node)) {
        chain.push_back(node);
    }
    DrivingRoute route;
    double metres = start.legMetres + goal.legMetres;
    append(route.path, from);
    std::uint32_t previous = search.startNode;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RoadGraph::Edge& edge = graph_.edges()[search.buffers.viaEdge(*it)];
        // A virtual node is placed at its foot on the edge, and a graph node at whichever end of
        // the edge it is.
        auto positionOf = [&](std::uint32_t node, const Snap& snap) {
            if (node == search.startNode || node == search.goalNode) {
                return EdgePosition{snap.alongMetres, snap.piece, snap.foot};
            }
            return node == edge.from ? startOf(edge) : endOf(edge);
        };
        const EdgePosition a = positionOf(previous, start);
        const EdgePosition b = positionOf(*it, goal);
        appendBetween(route.path, edge, a, b);
        // A fully driven edge adds its whole length; a partial first or last edge adds only the
        // stretch between the two positions.
        metres += std::abs(b.along - a.along);
        previous = *it;
    }
    append(route.path, to);
    route.distance = static_cast<int>(std::lround(metres));
    route.duration = RouteDuration::fromSeconds(
        std::lround(search.buffers.cost(search.goalNode) + start.legSeconds + goal.legSeconds));
    return route;
}

DrivingRoute RoutePlanner::straightRoute(Coordinate from, Coordinate to) const {
    // Ends 1000 m apart give 1400 m, which at 25 km/h takes about 202 s.
    const double metres = distanceMetres(from, to) * kFallbackDetour;
    DrivingRoute route;
    route.distance = static_cast<int>(std::lround(metres));
    route.duration = RouteDuration::fromSeconds(std::lround(metres / kFallbackSpeed));
    route.path = {from, to};
    return route;
}

}  // namespace mapkit
