#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/CityMap.h"

namespace mapkit {

class CityEngine;

// Everything the map knows at one moment: the cities and the land around them. Immutable; a
// change (a city replaced by a downloaded package) makes a new atlas with a higher generation, so
// a painter can key its caches by the generation and a search keeps the atlas it started with.
class MapAtlas {
  public:
    // Builds each city's engine (road graph, names, addresses): the slow part of a load.
    MapAtlas(std::vector<std::shared_ptr<const CityMap>> cities, std::vector<LandArea> land,
             std::uint64_t generation);
    // With the engines already built, one for each city in the order of `cities`.
    MapAtlas(std::vector<std::shared_ptr<const CityMap>> cities,
             std::vector<std::unique_ptr<const CityEngine>> engines, std::vector<LandArea> land,
             std::uint64_t generation);
    ~MapAtlas();

    const std::vector<std::shared_ptr<const CityMap>>& cities() const { return cities_; }
    const std::vector<LandArea>& land() const { return land_; }
    std::uint64_t generation() const { return generation_; }

    // The city whose districts hold the point, or null.
    const CityMap* cityAt(Coordinate point) const;
    // A city by its name, with or without the trailing "市" ("上海" finds "上海市"), or null.
    const CityMap* cityNamed(std::string_view name) const;
    const CityMap* cityWithId(int cityId) const;

    // The engine of a city of this atlas.
    const CityEngine& engine(const CityMap& city) const;

    // Names without the trailing "市", as people and the server write them either way.
    static std::string_view withoutCitySuffix(std::string_view name);

  private:
    std::vector<std::shared_ptr<const CityMap>> cities_;
    std::vector<LandArea> land_;
    std::vector<std::unique_ptr<const CityEngine>> engines_;  // in the order of cities_
    std::uint64_t generation_;
};

}  // namespace mapkit
