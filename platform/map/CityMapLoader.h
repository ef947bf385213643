#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/CityMap.h"

namespace mapkit {

// Reads the map files. A city file is a GeoJSON FeatureCollection with the foreign member
//   "ondrel": {"format": 1, "cityId": 310000, "name": "上海市", "province": "上海市",
//              "version": 1, "center": [121.473701, 31.230416],
//              "pinyin": {"上海市": "shang hai shi", ...}}
// ("pinyin", optional: the reading of each normalised searchable name, written by the map tool)
// and features whose `properties.layer` is one of
//   district  Polygon/MultiPolygon  name, label [lon, lat]
//   road      LineString            class (expressway|trunk|primary|secondary|local), name,
//                                   level (-1 tunnel, 0 ground, 1 elevated; default 0)
//   water     LineString            class river, name, width (metres)
//             Polygon/MultiPolygon  class lake, name
//   green     Polygon/MultiPolygon  class (park|forest), name
//   place     Point                 class (airport|station|landmark|government|mall|hotel|
//                                   hospital|school|office|metro|park|residential|other), name,
//                                   address (street and number, without city and district)
// Coordinates are [longitude, latitude]. The land file holds features of layer "land" only.
// Anything else is refused with a message naming the feature, so a mistake in the data is found
// when the file is checked rather than when a person looks at the map.
class CityMapLoader {
  public:
    struct Result {
        std::shared_ptr<CityMap> city;  // null when the file was refused
        std::string error;
    };
    struct LandResult {
        std::vector<LandArea> land;
        std::string error;
    };

    static constexpr int kFormat = 1;

    static Result parse(std::string_view text);
    static Result loadFile(const std::filesystem::path& path);
    static LandResult parseLand(std::string_view text);
    static LandResult loadLandFile(const std::filesystem::path& path);
};

}  // namespace mapkit
