#include "map/CityEngine.h"

namespace mapkit {

// Members start in declaration order: city_ before graph_ reads it, and graph_ before planner_.
CityEngine::CityEngine(std::shared_ptr<const CityMap> city)
    : city_(std::move(city)),
      graph_(*city_),
      planner_(graph_),
      places_(*city_),
      addresses_(*city_) {}

}  // namespace mapkit
