#pragma once

namespace mapkit {

// A point on the earth in degrees, in the coordinate frame of the service's data (the one every
// map file, route and address of the system shares; nothing converts between frames).
struct Coordinate {
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const Coordinate&, const Coordinate&) = default;
};

struct CoordinateSpan {
    double latitudeDelta = 0;
    double longitudeDelta = 0;
};

// A map area: its centre and its extent in degrees.
struct Region {
    Coordinate center;
    CoordinateSpan span;
};

// An axis-aligned box in degrees. An empty box (the default) contains nothing and grows to hold
// whatever is added to it.
struct BoundingBox {
    double minLatitude = 1e9;
    double minLongitude = 1e9;
    double maxLatitude = -1e9;
    double maxLongitude = -1e9;

    bool isEmpty() const { return minLatitude > maxLatitude; }
    void add(Coordinate point);
    void add(const BoundingBox& other);
    bool contains(Coordinate point) const;
    bool intersects(const BoundingBox& other) const;
};

inline constexpr double kEarthRadiusMetres = 6371008.8;

// Great-circle distance in metres (haversine).
double distanceMetres(Coordinate a, Coordinate b);

// A local flat frame around a reference latitude, in metres east and north: exact enough for the
// few kilometres over which the engine projects points on segments.
struct LocalPoint {
    double x = 0;
    double y = 0;
};
LocalPoint toLocal(Coordinate point, Coordinate origin);
Coordinate fromLocal(LocalPoint point, Coordinate origin);

}  // namespace mapkit
