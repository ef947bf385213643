#pragma once

#include <string>
#include <vector>

#include "map/Geo.h"

namespace mapkit {

// The features of a city's map file, as the painter, the router, the place search and the
// geocoder read them. Every feature carries its bounding box so that a tile or a query can skip
// what lies elsewhere.

using Polyline = std::vector<Coordinate>;
// A closed ring; the last point need not repeat the first.
using Ring = std::vector<Coordinate>;

// One polygon: its outer ring first, then its holes.
struct Polygon {
    std::vector<Ring> rings;
};

// Fastest first; the order is the drawing order from the top.
enum class RoadClass { Expressway, Trunk, Primary, Secondary, Local };

// A road's height: tunnels and elevated roads cross other levels without meeting them.
enum class RoadLevel { Tunnel = -1, Ground = 0, Elevated = 1 };

struct Road {
    std::string name;
    RoadClass roadClass = RoadClass::Local;
    RoadLevel level = RoadLevel::Ground;
    Polyline line;
    BoundingBox bounds;
};

// An administrative district of the city; `label` is where its name is written.
struct District {
    std::string name;
    Coordinate label;
    std::vector<Polygon> area;
    BoundingBox bounds;
};

enum class WaterClass { River, Lake };

// A river is a centre line of a width in metres; a lake is an area.
struct Water {
    std::string name;
    WaterClass waterClass = WaterClass::River;
    double width = 0;
    Polyline line;
    std::vector<Polygon> area;
    BoundingBox bounds;
};

enum class GreenClass { Park, Forest };

struct Green {
    std::string name;
    GreenClass greenClass = GreenClass::Park;
    std::vector<Polygon> area;
    BoundingBox bounds;
};

// Most prominent first: the place search ranks equal matches by this order.
enum class PoiClass {
    Airport,
    RailwayStation,
    Landmark,
    Government,
    Mall,
    Hotel,
    Hospital,
    School,
    Office,
    MetroStation,
    Park,
    Residential,
    Other
};

// A named place. `address` is the street address without city and district ("启航路900号");
// `district` is the district that holds the point.
struct Poi {
    std::string name;
    std::string address;
    std::string district;
    PoiClass poiClass = PoiClass::Other;
    Coordinate location;
};

// Land outside the cities (neighbouring regions), drawn under everything; sea is background.
struct LandArea {
    std::string name;
    std::vector<Polygon> area;
    BoundingBox bounds;
};

// Whether a point lies inside a polygon (its outer ring and not in a hole), even-odd rule.
bool polygonContains(const Polygon& polygon, Coordinate point);
bool areaContains(const std::vector<Polygon>& area, Coordinate point);

}  // namespace mapkit
