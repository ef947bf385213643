/*
 * Tests whether a point lies in a polygon or an area by the even-odd rule: each ring is tested by
 * casting a ray along the point's latitude, and each ring that holds the point flips the answer,
 * so a point in the outer ring and in one hole comes out outside.
 */
#include "map/MapFeatures.h"

namespace mapkit {

namespace {

bool ringContains(const Ring& ring, Coordinate point) {
    bool inside = false;
    const std::size_t count = ring.size();
    // `j` starts at the last point, so the edge from the last point back to the first is tested
    // too, and a ring need not repeat its first point.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Coordinate& a = ring[i];
        const Coordinate& b = ring[j];
        // Only edges that straddle the point's latitude count. Since their two ends differ in
        // latitude, the division never divides by zero, and horizontal edges are skipped.
        if ((a.latitude > point.latitude) != (b.latitude > point.latitude)) {
            const double crossing = a.longitude + (point.latitude - a.latitude) /
                                                      (b.latitude - a.latitude) *
                                                      (b.longitude - a.longitude);
            // Counts only the crossings east of the point.
            if (point.longitude < crossing) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace

bool polygonContains(const Polygon& polygon, Coordinate point) {
    bool inside = false;
    for (const Ring& ring : polygon.rings) {
        // Rings of fewer than three points enclose nothing and are ignored.
        if (ring.size() >= 3 && ringContains(ring, point)) {
            inside = !inside;
        }
    }
    return inside;
}

bool areaContains(const std::vector<Polygon>& area, Coordinate point) {
    for (const Polygon& polygon : area) {
        if (polygonContains(polygon, point)) {
            return true;
        }
    }
    return false;
}

}  // namespace mapkit
