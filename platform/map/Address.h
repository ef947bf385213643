#pragma once

#include <string>

#include "map/Geo.h"

namespace mapkit {

struct AddressDetail {
    std::string province;  // for the municipalities, the city itself
    std::string city;      // exactly as the map spells it ("上海市"): it travels to the server
    std::string district;
    std::string streetName;
    std::string streetNumber;  // "200号"
};

// The address of a point: "上海市黄浦区人民大道200号".
struct ReverseGeocodeResult {
    std::string address;
    AddressDetail addressDetail;
    Coordinate location;
};

}  // namespace mapkit
