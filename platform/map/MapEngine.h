#pragma once

#include "map/Address.h"
#include "map/DrivingRoute.h"
#include "map/MapAtlas.h"
#include "map/Place.h"
#include "map/SearchError.h"

namespace mapkit {

// The answers of the map data to the three questions the application asks, computed at once
// (the searches deliver them later, as the SDK does). Main-thread or tool use; the atlas is not
// changed.
class MapEngine {
  public:
    template <typename Result>
    struct Answer {
        Result result;
        SearchError error = SearchError::None;
    };

    // The fastest driving route. Either end outside every city: RouteAddressNotFound; the ends
    // in two different cities: ResultNotFound.
    static Answer<DrivingRouteResult> route(const MapAtlas& atlas, const DrivingRoutePlan& plan);

    // Places matching the keyword, best first, one page of them. An unknown city, no match or a
    // page past the last: ResultNotFound. `device` orders the cities of a search without one.
    static Answer<PlaceSearchResult> searchPlaces(const MapAtlas& atlas,
                                                  const CitySearchOption& option,
                                                  Coordinate device);

    // The address of a point; outside every city: ResultNotFound.
    static Answer<ReverseGeocodeResult> reverseGeocode(const MapAtlas& atlas, Coordinate point);
};

}  // namespace mapkit
