#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "map/MapFeatures.h"

namespace mapkit {

// One city's map as its file gives it: identity, version and features. Immutable once loaded;
// shared between the painter and the engine through `MapData`.
struct CityMap {
    int cityId = 0;
    // Spelt exactly as the car service spells it ("上海市"): it travels to the server.
    std::string name;
    // For the municipalities the province is the city itself.
    std::string province;
    int version = 0;
    Coordinate center;
    // The reading of the city's searchable names, as the data tools wrote it: a normalised name
    // to its pinyin syllables separated by spaces. A name missing here is transliterated.
    std::unordered_map<std::string, std::string> pinyin;

    std::vector<District> districts;
    std::vector<Water> waters;
    std::vector<Green> greens;
    std::vector<Road> roads;
    std::vector<Poi> pois;
    // The union of the district boxes: the city's extent.
    BoundingBox bounds;

    // Whether a district of the city holds the point.
    bool contains(Coordinate point) const;
    // The district that holds the point, if any.
    const District* districtAt(Coordinate point) const;
};

}  // namespace mapkit
