/*
 * Answers route, place search and reverse geocoding from an atlas without changing it, each by
 * finding the city that holds the point or is named and asking that city's engine (planner, place
 * index or address lookup) through `atlas.engine`. A route needs both ends in one city. A place
 * search gathers matches from every city `citiesToSearch` lists, ranks them all together, and cuts
 * one page out of the ranked list.
 */
#include "map/MapEngine.h"

#include <algorithm>
#include <tuple>

#include "map/CityEngine.h"
#include "map/SearchText.h"

namespace mapkit {

namespace {

// The cities to search, in the order their matches are listed: the named one alone, or every
// city with the device's own first and the others by the distance of their centre.
std::vector<const CityMap*> citiesToSearch(const MapAtlas& atlas, const CitySearchOption& option,
                                           Coordinate device) {
    // An empty name counts as no name; a name the atlas does not know gives no city, so the search
    // finds nothing and answers ResultNotFound.
    if (option.city && !option.city->empty()) {
        const CityMap* city = atlas.cityNamed(*option.city);
        return city ? std::vector<const CityMap*>{city} : std::vector<const CityMap*>{};
    }
    std::vector<const CityMap*> cities;
    for (const auto& city : atlas.cities()) {
        cities.push_back(city.get());
    }
    // A city that contains the device scores -1, below any real distance, so it sorts first; the
    // stable sort keeps the atlas order among equal scores.
    auto distance = [&](const CityMap* city) {
        return city->contains(device) ? -1.0 : distanceMetres(city->center, device);
    };
    std::stable_sort(cities.begin(), cities.end(),
                     [&](auto* a, auto* b) { return distance(a) < distance(b); });
    return cities;
}

}  // namespace

MapEngine::Answer<DrivingRouteResult> MapEngine::route(const MapAtlas& atlas,
                                                       const DrivingRoutePlan& plan) {
    const CityMap* from = atlas.cityAt(plan.from);
    const CityMap* to = atlas.cityAt(plan.to);
    // `cityAt` decides both cases: either end outside every city fails first, before the two
    // cities are compared.
    if (!from || !to) {
        return {{}, SearchError::RouteAddressNotFound};
    }
    if (from != to) {
        return {{}, SearchError::ResultNotFound};
    }
    DrivingRouteResult result;
    // Only one route is ever returned, from the city's own planner.
    result.routes.push_back(atlas.engine(*from).planner().route(plan.from, plan.to));
    return {std::move(result), SearchError::None};
}

MapEngine::Answer<PlaceSearchResult> MapEngine::searchPlaces(const MapAtlas& atlas,
                                                             const CitySearchOption& option,
                                                             Coordinate device) {
    // A keyword that normalizes to empty skips the gathering loop, so nothing is ranked and the
    // answer is ResultNotFound.
    const std::string keyword = SearchText::normalize(option.keyword);
    const auto cities = citiesToSearch(atlas, option, device);
    struct Ranked {
        PlaceIndex::Match match;
        std::size_t cityOrder;
    };
    std::vector<Ranked> ranked;
    std::vector<PlaceIndex::Match> matches;
    for (std::size_t i = 0; i < cities.size() && !keyword.empty(); ++i) {
        // One buffer is reused for all cities and emptied before each one, so a city's matches are
        // tagged with that city's position `i`.
        matches.clear();
        atlas.engine(*cities[i]).places().match(keyword, matches);
        for (const auto& match : matches) {
            ranked.push_back({match, i});
        }
    }
    // Tuples compare element by element: the match rank first, then the city's place in the search
    // order, then the entry's class order and its distance from the centre, smaller values first.
    auto key = [](const Ranked& r) {
        return std::make_tuple(r.match.rank, r.cityOrder, r.match.entry->classOrder,
                               r.match.entry->centreMetres);
    };
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const Ranked& a, const Ranked& b) { return key(a) < key(b); });

    PlaceSearchResult result;
    // A capacity of zero or less is taken as 1, which keeps the page arithmetic from dividing by
    // zero.
    const int capacity = std::max(option.pageCapacity, 1);
    result.totalCount = static_cast<int>(ranked.size());
    result.pageIndex = option.pageIndex;
    // Rounds up: 25 matches at 10 a page give (25 + 9) / 10 = 3 pages.
    result.pageCount = (result.totalCount + capacity - 1) / capacity;
    // A negative page index is read as page 0 here but still answers ResultNotFound below. Page 2
    // at 10 a page starts at match 20, so 25 matches fill it with matches 20 to 24.
    const std::size_t first = static_cast<std::size_t>(std::max(option.pageIndex, 0)) *
                              static_cast<std::size_t>(capacity);
    for (std::size_t i = first; i < ranked.size() && i < first + capacity; ++i) {
        result.places.push_back(ranked[i].match.entry->place);
    }
    // A page past the last comes back empty and fails, yet its total and page counts are still
    // filled in.
    const bool found = option.pageIndex >= 0 && !result.places.empty();
    return {std::move(result), found ? SearchError::None : SearchError::ResultNotFound};
}

MapEngine::Answer<ReverseGeocodeResult> MapEngine::reverseGeocode(const MapAtlas& atlas,
                                                                  Coordinate point) {
    const CityMap* city = atlas.cityAt(point);
    if (!city) {
        // Outside every city the answer carries only the point that was asked about.
        ReverseGeocodeResult outside;
        outside.location = point;
        return {std::move(outside), SearchError::ResultNotFound};
    }
    return {atlas.engine(*city).addresses().addressAt(point), SearchError::None};
}

}  // namespace mapkit
