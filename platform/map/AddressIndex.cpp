/*
 * Turns a point into an address for one city. The constructor walks every road once, storing
 * cumulative metres for each point and indexing the segments of named ground roads. addressAt then
 * tries, in order, a nearby place's own address, a house number on the nearest indexed street, a
 * nearby place's name with "附近", and finally the city and district alone. The index keeps a
 * reference to the CityMap, so the map must outlive it.
 */
#include "map/AddressIndex.h"

#include <cmath>

namespace mapkit {

namespace {

// "人民大道200号" → street "人民大道", number "200号"; an address without a number is all street.
void splitStreet(const std::string& address, AddressDetail& detail) {
    constexpr std::string_view kNumberMark = "号";
    std::size_t digits = address.size();
    if (address.ends_with(kNumberMark)) {
        digits -= kNumberMark.size();
        // This walks back over the ASCII digits before the mark. For example, "人民大道200号" stops
        // before the '2', giving the street "人民大道" and the number "200号"; "200号" alone gives an
        // empty street.
        while (digits > 0 && address[digits - 1] >= '0' && address[digits - 1] <= '9') {
            --digits;
        }
    }
    // No mark, or a mark with no digits before it (as in "一号"), leaves the whole text as the
    // street name.
    if (digits == address.size() || digits + kNumberMark.size() == address.size()) {
        detail.streetName = address;
        return;
    }
    detail.streetName = address.substr(0, digits);
    detail.streetNumber = address.substr(digits);
}

}  // namespace

// along_[r] gets one entry per point of the road, starting at 0, so along_[r][i] is the metres to
// point i. Every road is measured, but only named ground roads feed streets_, each segment tagged
// with its road and piece index so roadAddress can find its offset in along_.
AddressIndex::AddressIndex(const CityMap& city) : city_(city), along_(city.roads.size()) {
    for (std::uint32_t r = 0; r < city.roads.size(); ++r) {
        const Road& road = city.roads[r];
        auto& along = along_[r];
        along.push_back(0);
        for (std::uint32_t i = 0; i + 1 < road.line.size(); ++i) {
            along.push_back(along.back() + distanceMetres(road.line[i], road.line[i + 1]));
            if (!road.name.empty() && road.level == RoadLevel::Ground) {
                streets_.add({road.line[i], road.line[i + 1], r, i});
            }
        }
    }
}

const Poi* AddressIndex::nearestPlace(Coordinate point, double metres, bool withAddress) const {
    const Poi* nearest = nullptr;
    // best starts at the limit and shrinks, so each later place must be at least as near as the
    // nearest so far; a tie goes to the later place.
    double best = metres;
    for (const Poi& poi : city_.pois) {
        if (withAddress && poi.address.empty()) {
            continue;
        }
        // A cheap box test first: a degree of latitude is about 111 km.
        if (std::abs(poi.location.latitude - point.latitude) * 111000 > best) {
            continue;
        }
        const double distance = distanceMetres(point, poi.location);
        if (distance <= best) {
            best = distance;
            nearest = &poi;
        }
    }
    return nearest;
}

bool AddressIndex::roadAddress(Coordinate point, AddressDetail& detail) const {
    const SegmentIndex::Hit hit = streets_.nearest(point, kRoadMetres);
    if (!hit.segment) {
        return false;
    }
    const std::uint32_t road = hit.segment->owner;
    const std::uint32_t piece = hit.segment->piece;
    // The metres from the road's first point come from the offset stored for the segment's start
    // plus the distance from that start to hit.foot.
    const double along = along_[road][piece] + distanceMetres(hit.segment->a, hit.foot);
    // Left or right of the drawn direction: the sign of the cross product in a flat frame.
    const LocalPoint direction = toLocal(hit.segment->b, hit.segment->a);
    const LocalPoint offset = toLocal(point, hit.segment->a);
    const bool left = direction.x * offset.y - direction.y * offset.x > 0;
    // Each 25 m step holds one odd and one even number. For example, along = 460 m gives
    // floor(18.4) = 18, so 37 on the left and 38 on the right; the first 25 m give 1 and 2.
    const long number =
        2 * static_cast<long>(std::floor(along / kHouseSpacingMetres)) + (left ? 1 : 2);
    detail.streetName = city_.roads[road].name;
    detail.streetNumber = std::to_string(number) + "号";
    return true;
}

ReverseGeocodeResult AddressIndex::addressAt(Coordinate point) const {
    ReverseGeocodeResult result;
    result.location = point;
    AddressDetail& detail = result.addressDetail;
    detail.province = city_.province;
    detail.city = city_.name;
    if (const District* district = city_.districtAt(point)) {
        detail.district = district->name;
    }
    // district stays empty when no district holds the point, leaving just the city.
    const std::string area = detail.city + detail.district;
    if (const Poi* poi = nearestPlace(point, kPlaceMetres, true)) {
        splitStreet(poi->address, detail);
        result.address = area + poi->address;
    } else if (roadAddress(point, detail)) {
        result.address = area + detail.streetName + detail.streetNumber;
    } else if (const Poi* nearby = nearestPlace(point, kNearbyMetres, false)) {
        result.address = area + nearby->name + "附近";
    } else {
        result.address = area;
    }
    return result;
}

}  // namespace mapkit
