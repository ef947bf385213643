/*
 * Geometry in degrees: bounding boxes that grow point by point, haversine distance, and a flat
 * local projection with its inverse. toLocal and fromLocal use the same metres-per-degree factor
 * and the same cosine of the origin's latitude, so for one origin each undoes the other.
 */
#include "map/Geo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mapkit {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

}  // namespace

// With the empty box's 1e9 and -1e9 bounds, the first point added becomes both minimum and
// maximum.
void BoundingBox::add(Coordinate point) {
    minLatitude = std::min(minLatitude, point.latitude);
    maxLatitude = std::max(maxLatitude, point.latitude);
    minLongitude = std::min(minLongitude, point.longitude);
    maxLongitude = std::max(maxLongitude, point.longitude);
}

void BoundingBox::add(const BoundingBox& other) {
    // Without this, the empty box's corners (1e9 and -1e9) would stretch this box over every
    // coordinate.
    if (other.isEmpty()) {
        return;
    }
    add(Coordinate{other.minLatitude, other.minLongitude});
    add(Coordinate{other.maxLatitude, other.maxLongitude});
}

// Edges are inclusive; an empty box holds nothing because its minimum exceeds its maximum.
bool BoundingBox::contains(Coordinate point) const {
    return point.latitude >= minLatitude && point.latitude <= maxLatitude &&
           point.longitude >= minLongitude && point.longitude <= maxLongitude;
}

// Boxes that only touch at an edge count as intersecting.
bool BoundingBox::intersects(const BoundingBox& other) const {
    return !isEmpty() && !other.isEmpty() && other.minLatitude <= maxLatitude &&
           other.maxLatitude >= minLatitude && other.minLongitude <= maxLongitude &&
           other.maxLongitude >= minLongitude;
}

double distanceMetres(Coordinate a, Coordinate b) {
    const double lat1 = a.latitude * kRadiansPerDegree;
    const double lat2 = b.latitude * kRadiansPerDegree;
    const double dLat = lat2 - lat1;
    const double dLon = (b.longitude - a.longitude) * kRadiansPerDegree;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push sqrt(h) a little above 1 for nearly antipodal points; the min keeps asin
    // in its domain.
    return 2 * kEarthRadiusMetres * std::asin(std::min(1.0, std::sqrt(h)));
}

// x is scaled by the cosine of the origin's latitude, not the point's: at 31.23° a degree of
// longitude is about 95 km, against about 111 km for a degree of latitude.
LocalPoint toLocal(Coordinate point, Coordinate origin) {
    const double metresPerDegree = kEarthRadiusMetres * kRadiansPerDegree;
    return {(point.longitude - origin.longitude) * metresPerDegree *
                std::cos(origin.latitude * kRadiansPerDegree),
            (point.latitude - origin.latitude) * metresPerDegree};
}

// Divides by the cosine of the origin's latitude, so the origin must not lie at a pole.
Coordinate fromLocal(LocalPoint point, Coordinate origin) {
    const double metresPerDegree = kEarthRadiusMetres * kRadiansPerDegree;
    return {origin.latitude + point.y / metresPerDegree,
            origin.longitude +
                point.x / (metresPerDegree * std::cos(origin.latitude * kRadiansPerDegree))};
}

}  // namespace mapkit
