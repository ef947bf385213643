/*
 * Holds the cities, their engines and the land of one atlas; engines_[i] always belongs to
 * cities_[i], a pairing the constructor enforces. Every lookup scans the cities in order and
 * returns the first match, so when areas, names or ids overlap the earlier city wins.
 */
#include "map/MapAtlas.h"

#include <cstdlib>
#include "map/CityEngine.h"

namespace mapkit {

namespace {

// Built in the order of `cities`, which is what the pairing by index needs.
std::vector<std::unique_ptr<const CityEngine>> enginesOf(
    const std::vector<std::shared_ptr<const CityMap>>& cities) {
    std::vector<std::unique_ptr<const CityEngine>> engines;
    for (const auto& city : cities) {
        engines.push_back(std::make_unique<const CityEngine>(city));
    }
    return engines;
}

}  // namespace

// `cities` is copied here, not moved, so enginesOf sees it intact whichever argument is evaluated
// first.
MapAtlas::MapAtlas(std::vector<std::shared_ptr<const CityMap>> cities, std::vector<LandArea> land,
                   std::uint64_t generation)
    : MapAtlas(cities, enginesOf(cities), std::move(land), generation) {}

MapAtlas::MapAtlas(std::vector<std::shared_ptr<const CityMap>> cities,
                   std::vector<std::unique_ptr<const CityEngine>> engines,
                   std::vector<LandArea> land, std::uint64_t generation)
    : cities_(std::move(cities)),
      land_(std::move(land)),
      engines_(std::move(engines)),
      generation_(generation) {
    // An engine belongs to the city in the same place; anything else is a programming error.
    if (engines_.size() != cities_.size()) {
        std::abort();
    }
}

MapAtlas::~MapAtlas() = default;

// Matches by address, not by name or id, so a city from another atlas aborts even if it looks the
// same.
const CityEngine& MapAtlas::engine(const CityMap& city) const {
    for (std::size_t i = 0; i < cities_.size(); ++i) {
        if (cities_[i].get() == &city) {
            return *engines_[i];
        }
    }
    // Only cities of this atlas are asked for; anything else is a programming error.
    std::abort();
}

// Districts of two cities that overlap go to the one listed first.
const CityMap* MapAtlas::cityAt(Coordinate point) const {
    for (const auto& city : cities_) {
        if (city->contains(point)) {
            return city.get();
        }
    }
    return nullptr;
}

// Both sides lose the suffix, so either spelling matches either. An empty name finds nothing, not
// a city with an empty name.
const CityMap* MapAtlas::cityNamed(std::string_view name) const {
    const std::string_view wanted = withoutCitySuffix(name);
    if (wanted.empty()) {
        return nullptr;
    }
    for (const auto& city : cities_) {
        if (withoutCitySuffix(city->name) == wanted) {
            return city.get();
        }
    }
    return nullptr;
}

// With duplicate ids only the first city is found.
const CityMap* MapAtlas::cityWithId(int cityId) const {
    for (const auto& city : cities_) {
        if (city->cityId == cityId) {
            return city.get();
        }
    }
    return nullptr;
}

std::string_view MapAtlas::withoutCitySuffix(std::string_view name) {
    constexpr std::string_view kSuffix = "市";
    // The strict greater-than keeps a name that is only the suffix unchanged; at most one suffix
    // is removed.
    if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) {
        name.remove_suffix(kSuffix.size());
    }
    return name;
}

}  // namespace mapkit
