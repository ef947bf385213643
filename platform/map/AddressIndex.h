#pragma once

#include <vector>

#include "map/Address.h"
#include "map/CityMap.h"
#include "map/SegmentIndex.h"

namespace mapkit {

// Turns a point of one city into an address, by the first rule that applies:
// 1. a place with a street address within 50 m: its address ("上海市黄浦区人民大道200号");
// 2. a named ground road within 250 m: a house number from how far along the road the point
//    lies, odd numbers on the left of the road's drawn direction and even on the right, one pair
//    every 25 m ("上海市黄浦区西藏中路37号");
// 3. a place within 1 km: "<city><district><place>附近";
// 4. else the district: "<city><district>".
class AddressIndex {
  public:
    static constexpr double kPlaceMetres = 50;
    static constexpr double kRoadMetres = 250;
    static constexpr double kNearbyMetres = 1000;
    static constexpr double kHouseSpacingMetres = 25;

    explicit AddressIndex(const CityMap& city);

    // The point must lie in the city (the caller has found its city).
    ReverseGeocodeResult addressAt(Coordinate point) const;

  private:
    const Poi* nearestPlace(Coordinate point, double metres, bool withAddress) const;
    bool roadAddress(Coordinate point, AddressDetail& detail) const;

    const CityMap& city_;
    SegmentIndex streets_;
    // For each road, the metres from its first point to each of its points.
    std::vector<std::vector<double>> along_;
};

}  // namespace mapkit
