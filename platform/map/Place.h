#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/Geo.h"

namespace mapkit {

// A place found by the place search. `address` is the street address without city and district
// ("启航路900号"); for a road it is its district, for a district its city.
struct Place {
    std::string uid;
    std::string name;
    std::string address;
    std::string city;  // as the service spells it: "上海市"
    std::string district;
    Coordinate location;
};

// A place search in a city: the keyword, the page wanted and, optionally, the city ("上海" or
// "上海市"). Without a city every city is searched, the device's own first.
struct CitySearchOption {
    int pageIndex = 0;
    int pageCapacity = 10;
    std::string keyword;
    std::optional<std::string> city;
};

struct PlaceSearchResult {
    int totalCount = 0;
    int pageIndex = 0;
    int pageCount = 0;
    std::vector<Place> places;
};

}  // namespace mapkit
