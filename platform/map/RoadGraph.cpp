/*
 * Builds the road graph in two passes. A local Builder first indexes every road segment, counts
 * shared vertex keys, finds same-level crossings and joins loose ends to nearby roads, collecting
 * split points and connectors; all four steps finish before any road is cut. The constructor then
 * cuts each road at its nodes into edges, adds the connectors as edges, and frees the vertex-key
 * map.
 */
#include "map/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace mapkit {

namespace {

// Vertices are compared at a tenth of a micro-degree (about 1 cm): the files write 6 decimals,
// so a vertex drawn twice lands on the same key.
std::int64_t keyOf(Coordinate point) {
    const auto lat = static_cast<std::int64_t>(std::llround(point.latitude * 1e7));
    const auto lon = static_cast<std::int64_t>(std::llround(point.longitude * 1e7));
    // Latitude fills the high 32 bits and longitude's low 32 bits the rest; both scaled values fit
    // in 32 bits for any valid coordinate, so distinct vertices get distinct keys.
    return (lat << 32) ^ (lon & 0xffffffff);
}

// A point to insert into a road: on segment `segment` (from vertex `segment` to the next) at
// `fraction` of its length.
struct Split {
    std::size_t segment = 0;
    double fraction = 0;
    Coordinate point;
};

struct Connector {
    Coordinate from;
    Coordinate to;
    // The road whose loose end this connector leaves; the connector edge takes its speed and
    // level.
    std::uint32_t road = 0;
};

bool sameLevelCanCross(const Road& a, const Road& b) {
    // Only roads of equal level meet where they cross; any other pair passes over or under.
    return a.level == b.level;
}

// Where segments p1-p2 and q1-q2 cross, in a flat frame: the fractions along each, or nothing.
bool crossing(Coordinate p1, Coordinate p2, Coordinate q1, Coordinate q2, double& t, double& u) {
    const LocalPoint a = toLocal(p2, p1);
    const LocalPoint b = toLocal(q1, p1);
    const LocalPoint c = toLocal(q2, p1);
    const double dx = c.x - b.x;
    const double dy = c.y - b.y;
    const double denominator = a.x * dy - a.y * dx;
    // Parallel or collinear segments have a near-zero cross product and are treated as not
    // crossing, even when they overlap.
    if (std::abs(denominator) < 1e-9) {
        return false;
    }
    // Solves p1 + t·a = q1 + u·(c − b) with cross products; for example a (10,0), b (5,−5), c
    // (5,5) give denominator 100 and t = u = 0.5, the midpoints of both.
    t = (b.x * dy - b.y * dx) / denominator;
    u = (b.x * a.y - b.y * a.x) / denominator;
    // Ends are included, so segments that only touch at an endpoint count as crossing.
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

// Collects the points where roads meet, then cuts every road at them.
class Builder {
  public:
    explicit Builder(const CityMap& city) : city_(city), splits_(city.roads.size()) {
        // The order matters: crossings and end joins query the segment index, and end joins read
        // the vertex counts.
        indexSegments();
        countSharedVertices();
        findCrossings();
        joinNearbyEnds();
    }

    // The road's points with the inserted ones, and which of them are nodes.
    void cut(std::uint32_t road, std::vector<Coordinate>& points, std::vector<bool>& isNode) const;
    const std::vector<Connector>& connectors() const { return connectors_; }

  private:
    void indexSegments();
    void countSharedVertices();
    void findCrossings();
    void crossSegment(std::uint32_t road, std::size_t segment);
    void joinNearbyEnds();
    void joinEnd(std::uint32_t road, Coordinate end);
    void addSplit(std::uint32_t road, std::size_t segment, double fraction, Coordinate point);

    const CityMap& city_;
    SegmentIndex all_;
    std::unordered_map<std::int64_t, int> vertexUses_;
    std::unordered_set<std::int64_t> forcedNodes_;
    std::vector<std::vector<Split>> splits_;
    std::vector<Connector> connectors_;
};

void Builder::indexSegments() {
    for (std::uint32_t r = 0; r < city_.roads.size(); ++r) {
        const Polyline& line = city_.roads[r].line;
        for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
            // A segment remembers its road as owner and its first vertex's index as piece.
            all_.add({line[i], line[i + 1], r, i});
        }
    }
}

void Builder::countSharedVertices() {
    for (const Road& road : city_.roads) {
        std::unordered_set<std::int64_t> ownKeys;
        for (const Coordinate& point : road.line) {
            // A vertex counts once per road, so a count above 1 means another road passes through
            // it.
            if (ownKeys.insert(keyOf(point)).second) {
                ++vertexUses_[keyOf(point)];
            } else {
                forcedNodes_.insert(keyOf(point));  // a loop that comes back to its vertex
            }
        }
    }
}

void Builder::findCrossings() {
    for (std::uint32_t r = 0; r < city_.roads.size(); ++r) {
        for (std::size_t i = 0; i + 1 < city_.roads[r].line.size(); ++i) {
            crossSegment(r, i);
        }
    }
}

void Builder::crossSegment(std::uint32_t road, std::size_t segment) {
    const Road& own = city_.roads[road];
    const Coordinate p1 = own.line[segment];
    const Coordinate p2 = own.line[segment + 1];
    BoundingBox box;
    box.add(p1);
    box.add(p2);
    for (std::uint32_t id : all_.candidates(box)) {
        const SegmentIndex::Segment& other = all_.segment(id);
        // Each pair once, and no road with itself.
        if (other.owner <= road || !sameLevelCanCross(own, city_.roads[other.owner])) {
            continue;
        }
        double t = 0;
        double u = 0;
        if (!crossing(p1, p2, other.a, other.b, t, u)) {
            continue;
        }
        const LocalPoint along = toLocal(p2, p1);
        // The crossing point is placed by t along this road's segment; the other road gets the
        // same point with its own fraction u.
        const Coordinate point = fromLocal({along.x * t, along.y * t}, p1);
        addSplit(road, segment, t, point);
        addSplit(other.owner, other.piece, u, point);
    }
}

// Inserting a point at a segment's end would add a twin vertex; the vertex becomes a node instead.
void Builder::addSplit(std::uint32_t road, std::size_t segment, double fraction, Coordinate point) {
    const Polyline& line = city_.roads[road].line;
    if (distanceMetres(point, line[segment]) < 0.5) {
        forcedNodes_.insert(keyOf(line[segment]));
    } else if (distanceMetres(point, line[segment + 1]) < 0.5) {
        forcedNodes_.insert(keyOf(line[segment + 1]));
    } else {
        splits_[road].push_back({segment, fraction, point});
    }
}

void Builder::joinNearbyEnds() {
    for (std::uint32_t r = 0; r < city_.roads.size(); ++r) {
        const Polyline& line = city_.roads[r].line;
        joinEnd(r, line.front());
        joinEnd(r, line.back());
    }
}

// An end that no other road shares joins the nearest road within reach: of its own level first;
// an elevated road's or a tunnel's end otherwise comes down to (or up to) the ground.
void Builder::joinEnd(std::uint32_t road, Coordinate end) {
    // A shared end is already a node joining the roads; every vertex was counted, so this lookup
    // finds an existing key.
    if (vertexUses_[keyOf(end)] > 1) {
        return;
    }
    const RoadLevel level = city_.roads[road].level;
    auto nearestOf = [&](RoadLevel wanted) {
        return all_.nearest(end, RoadGraph::kJoinMetres, [&](const SegmentIndex::Segment& s) {
            return s.owner != road && city_.roads[s.owner].level == wanted;
        });
    };
    SegmentIndex::Hit hit = nearestOf(level);
    if (!hit.segment && level != RoadLevel::Ground) {
        hit = nearestOf(RoadLevel::Ground);
    }
    if (!hit.segment) {
        return;
    }
    // The other road is split at the nearest point, or gets a node at its vertex when that point
    // lies within half a metre of one.
    addSplit(hit.segment->owner, hit.segment->piece, hit.fraction, hit.foot);
    // A gap of half a metre or more is bridged by a two-point connector edge from the end to that
    // point.
    if (hit.distance >= 0.5) {
        connectors_.push_back({end, hit.foot, road});
    }
}

void Builder::cut(std::uint32_t road, std::vector<Coordinate>& points,
                  std::vector<bool>& isNode) const {
    const Polyline& line = city_.roads[road].line;
    std::vector<Split> splits = splits_[road];
    // Sorting by segment, then fraction, puts inserted points in the line's direction.
    std::sort(splits.begin(), splits.end(), [](const Split& a, const Split& b) {
        return a.segment != b.segment ? a.segment < b.segment : a.fraction < b.fraction;
    });
    points.clear();
    isNode.clear();
    std::size_t next = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::int64_t key = keyOf(line[i]);
        const bool end = i == 0 || i + 1 == line.size();
        points.push_back(line[i]);
        isNode.push_back(end || vertexUses_.at(key) > 1 || forcedNodes_.count(key) > 0);
        // Points split into segment i follow vertex i; for example line A, B, C with splits at 0.7
        // and 0.3 of A-B gives A, 0.3, 0.7, B, C, with every split a node.
        for (; next < splits.size() && splits[next].segment == i; ++next) {
            points.push_back(splits[next].point);
            isNode.push_back(true);
        }
    }
}

}  // namespace

RoadGraph::RoadGraph(const CityMap& city) {
    Builder builder(city);
    std::vector<Coordinate> points;
    std::vector<bool> isNode;
    for (std::uint32_t r = 0; r < city.roads.size(); ++r) {
        builder.cut(r, points, isNode);
        addRoadEdges(city, r, points, isNode);
    }
    for (const Connector& connector : builder.connectors()) {
        // Each connector becomes a single edge with both ends as nodes.
        addRoadEdges(city, connector.road, {connector.from, connector.to}, {true, true});
    }
    // The key map is only needed while nodes are being placed; it is emptied here.
    nodeKeys_ = {};
    for (const Edge& edge : edges_) {
        if (edge.seconds > 0) {
            // Each edge's metres over seconds is its class's speed, so this keeps the fastest
            // class that has an edge.
            fastestSpeed_ = std::max(fastestSpeed_, edge.metres / edge.seconds);
        }
    }
    if (fastestSpeed_ <= 0) {
        fastestSpeed_ = speedOf(RoadClass::Local);
    }
}

std::uint32_t RoadGraph::nodeAt(Coordinate point) {
    auto [found, added] =
        nodeKeys_.try_emplace(keyOf(point), static_cast<std::uint32_t>(nodes_.size()));
    if (added) {
        nodes_.push_back(point);
        links_.emplace_back();
    }
    return found->second;
}

void RoadGraph::addRoadEdges(const CityMap& city, std::uint32_t road,
                             const std::vector<Coordinate>& points,
                             const std::vector<bool>& isNode) {
    const double speed = speedOf(city.roads[road].roadClass);
    std::size_t start = 0;
    // Index 0 is taken as a node; each later node closes the piece begun at the previous one.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!isNode[i]) {
            continue;
        }
        Edge edge;
        edge.road = road;
        edge.level = city.roads[road].level;
        // The piece includes both its end points, so consecutive edges share a point.
        edge.points.assign(points.begin() + static_cast<std::ptrdiff_t>(start),
                           points.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        for (std::size_t k = 1; k < edge.points.size(); ++k) {
            edge.metres += distanceMetres(edge.points[k - 1], edge.points[k]);
        }
        start = i;
        edge.from = nodeAt(edge.points.front());
        edge.to = nodeAt(edge.points.back());
        // A piece that starts and ends at the same node and is under a metre long adds no edge.
        if (edge.from == edge.to && edge.metres < 1) {
            continue;
        }
        edge.seconds = edge.metres / speed;
        const auto id = static_cast<std::uint32_t>(edges_.size());
        for (std::uint32_t k = 0; k + 1 < edge.points.size(); ++k) {
            segments_.add({edge.points[k], edge.points[k + 1], id, k});
        }
        links_[edge.from].push_back({id, edge.to});
        // Each edge is listed at both ends, so the graph is travelled both ways.
        links_[edge.to].push_back({id, edge.from});
        edges_.push_back(std::move(edge));
    }
}

double RoadGraph::speedOf(RoadClass roadClass) {
    switch (roadClass) {
        case RoadClass::Expressway:
            // Kilometres an hour over 3.6 gives metres a second: 60 km/h is about 16.7 m/s.
            return 60 / 3.6;
        case RoadClass::Trunk:
            return 45 / 3.6;
        case RoadClass::Primary:
            return 35 / 3.6;
        case RoadClass::Secondary:
            return 25 / 3.6;
        case RoadClass::Local:
            return 18 / 3.6;
    }
    return 18 / 3.6;
}

int RoadGraph::componentCount() const {
    std::vector<std::uint32_t> parent(nodes_.size());
    std::iota(parent.begin(), parent.end(), 0u);
    auto root = [&](std::uint32_t n) {
        while (parent[n] != n) {
            n = parent[n] = parent[parent[n]];
        }
        return n;
    };
    // Every node starts alone; each edge that joins two groups removes one.
    int components = static_cast<int>(nodes_.size());
    for (const Edge& edge : edges_) {
        const auto a = root(edge.from);
        const auto b = root(edge.to);
        if (a != b) {
            parent[a] = b;
            --components;
        }
    }
    return components;
}

}  // namespace mapkit
