/*
 * Finds segments near a point by bucketing them in a grid of square cells `cell_` degrees wide.
 * `add` stores each segment in `segments_` and lists its index in every cell its bounding box
 * covers. `nearest` and `within` then search outward in square rings of cells around the query
 * point's cell, while `candidates` reads the cells under a box. A `seen` set per query makes sure
 * a segment listed in several cells is measured only once. The hits point into `segments_`, so
 * they stay valid only until the next `add`.
 */
#include "map/SegmentIndex.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace mapkit {

namespace {

// Converts the cell size from degrees to metres when working out how many rings a search radius
// needs.
constexpr double kMetresPerDegreeLatitude = 111195.0;

}  // namespace

// Puts the query point at the origin of a local frame, so the foot's own length is the distance. A
// zero-length segment gives t = 0, which means its foot is `a`.
SegmentIndex::Hit projectOnSegment(Coordinate point, Coordinate a, Coordinate b) {
    const LocalPoint la = toLocal(a, point);
    const LocalPoint lb = toLocal(b, point);
    const double dx = lb.x - la.x;
    const double dy = lb.y - la.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Example: la = (-10, 5) and lb = (10, 5) give dx = 20 and dy = 0, so t = 200 / 400 = 0.5, the
    // foot is (0, 5) and the distance is 5 m.
    double t = lengthSquared > 0 ? -(la.x * dx + la.y * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const LocalPoint foot{la.x + t * dx, la.y + t * dy};
    SegmentIndex::Hit hit;
    hit.fraction = t;
    // A foot clamped to an end returns that end exactly, with no trip through the local frame.
    hit.foot = t == 0 ? a : t == 1 ? b : fromLocal(foot, point);
    hit.distance = std::hypot(foot.x, foot.y);
    return hit;
}

SegmentIndex::SegmentIndex(double cellDegrees) : cell_(cellDegrees) {}

SegmentIndex::CellKey SegmentIndex::keyOf(long row, long column) const {
    // The row goes in the high 32 bits and the column, cast to unsigned 32 bits, in the low bits.
    // A negative column therefore cannot spill into the row's bits, and the XOR acts as an OR
    // because the row's low 32 bits are zero.
    return (static_cast<std::int64_t>(row) << 32) ^ static_cast<std::uint32_t>(column);
}

long SegmentIndex::rowOf(double latitude) const {
    // `floor` sends negative values to the lower cell: latitude -0.005 with cells of 0.01 gives
    // row -1, not 0.
    return static_cast<long>(std::floor(latitude / cell_));
}

long SegmentIndex::columnOf(double longitude) const {
    return static_cast<long>(std::floor(longitude / cell_));
}

void SegmentIndex::add(const Segment& segment) {
    // A segment's id is its index in `segments_`, which is what the cell lists and `segment(id)`
    // use.
    const auto id = static_cast<std::uint32_t>(segments_.size());
    segments_.push_back(segment);
    const long r0 = rowOf(std::min(segment.a.latitude, segment.b.latitude));
    const long r1 = rowOf(std::max(segment.a.latitude, segment.b.latitude));
    const long c0 = columnOf(std::min(segment.a.longitude, segment.b.longitude));
    const long c1 = columnOf(std::max(segment.a.longitude, segment.b.longitude));
    // This covers every cell of the bounding box, so a diagonal segment is also listed in cells it
    // never crosses.
    for (long r = r0; r <= r1; ++r) {
        for (long c = c0; c <= c1; ++c) {
            cells_[keyOf(r, c)].push_back(id);
        }
    }
}

// Visits the cells on the square ring at `ring` cells from the point's cell.
template <typename Visit>
void SegmentIndex::visitCells(Coordinate point, long ring, Visit&& visit) const {
    const long row = rowOf(point.latitude);
    const long column = columnOf(point.longitude);
    for (long r = row - ring; r <= row + ring; ++r) {
        for (long c = column - ring; c <= column + ring; ++c) {
            // Ring 0 is the point's own cell alone. For ring r this keeps only the border of the
            // (2r+1)-square, where the Chebyshev distance equals r, so ring 1 visits 8 cells and
            // ring 2 visits 16.
            if (std::max(std::labs(r - row), std::labs(c - column)) != ring) {
                continue;
            }
            if (auto found = cells_.find(keyOf(r, c)); found != cells_.end()) {
                visit(found->second);
            }
        }
    }
}

SegmentIndex::Hit SegmentIndex::nearest(Coordinate point, double maxMetres,
                                        const std::function<bool(const Segment&)>& accept) const {
    Hit best;
    // Starting from `maxMetres` means nothing farther is ever taken. The tie rule further down
    // still lets the first segment lying exactly at `maxMetres` be taken.
    best.distance = maxMetres;
    // A cell is at least this many metres across in either direction (longitude cells shrink
    // with the latitude's cosine), so ring r cannot hold anything nearer than (r - 1) cells.
    const double cellMetres =
        cell_ * kMetresPerDegreeLatitude * std::cos(point.latitude * 3.141592653589793 / 180);
    // The extra ring covers the cell slack that the bound above allows for.
    const long lastRing = static_cast<long>(std::ceil(maxMetres / cellMetres)) + 1;
    std::unordered_set<std::uint32_t> seen;
    for (long ring = 0; ring <= lastRing; ++ring) {
        // Once a hit exists, rings whose nearest possible content lies beyond it cannot improve
        // it.
        if (best.segment && (ring - 1) * cellMetres > best.distance) {
            break;
        }
        visitCells(point, ring, [&](const std::vector<std::uint32_t>& ids) {
            for (std::uint32_t id : ids) {
                const Segment& segment = segments_[id];
                // The id is marked seen before `accept` runs, so `accept` is called at most once
                // per segment, even for segments it rejects.
                if (!seen.insert(id).second || (accept && !accept(segment))) {
                    continue;
                }
                Hit hit = projectOnSegment(point, segment.a, segment.b);
                if (hit.distance < best.distance ||
                    (hit.distance == best.distance && !best.segment)) {
                    hit.segment = &segment;
                    best = hit;
                }
            }
        });
    }
    return best;
}

std::vector<SegmentIndex::Hit> SegmentIndex::within(Coordinate point, double metres) const {
    std::vector<Hit> hits;
    const double cellMetres =
        cell_ * kMetresPerDegreeLatitude * std::cos(point.latitude * 3.141592653589793 / 180);
    // Unlike `nearest`, this never stops early. Hits come in ring visiting order, not sorted by
    // distance.
    const long lastRing = static_cast<long>(std::ceil(metres / cellMetres));
    std::unordered_set<std::uint32_t> seen;
    for (long ring = 0; ring <= lastRing; ++ring) {
        visitCells(point, ring, [&](const std::vector<std::uint32_t>& ids) {
            for (std::uint32_t id : ids) {
                if (!seen.insert(id).second) {
                    continue;
                }
                Hit hit = projectOnSegment(point, segments_[id].a, segments_[id].b);
                if (hit.distance <= metres) {
                    hit.segment = &segments_[id];
                    hits.push_back(hit);
                }
            }
        });
    }
    return hits;
}

std::vector<std::uint32_t> SegmentIndex::candidates(const BoundingBox& box) const {
    std::vector<std::uint32_t> ids;
    if (box.isEmpty()) {
        return ids;
    }
    for (long r = rowOf(box.minLatitude); r <= rowOf(box.maxLatitude); ++r) {
        for (long c = columnOf(box.minLongitude); c <= columnOf(box.maxLongitude); ++c) {
            if (auto found = cells_.find(keyOf(r, c)); found != cells_.end()) {
                ids.insert(ids.end(), found->second.begin(), found->second.end());
            }
        }
    }
    // Sorting and removing duplicates drops segments found in several cells and returns the ids in
    // ascending order.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace mapkit
