/*
 * Finds a point's district by testing the city's box first, then each district's box and area in
 * listed order; the first district that holds the point wins.
 */
#include "map/CityMap.h"

namespace mapkit {

bool CityMap::contains(Coordinate point) const {
    return districtAt(point) != nullptr;
}

const District* CityMap::districtAt(Coordinate point) const {
    if (!bounds.contains(point)) {
        return nullptr;
    }
    for (const District& district : districts) {
        if (district.bounds.contains(point) && areaContains(district.area, point)) {
            return &district;
        }
    }
    return nullptr;
}

}  // namespace mapkit
