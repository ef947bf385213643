#pragma once

#include <memory>

#include "map/AddressIndex.h"
#include "map/CityMap.h"
#include "map/PlaceIndex.h"
#include "map/RoadGraph.h"
#include "map/RoutePlanner.h"

namespace mapkit {

// What the engine derives from one city's map at load: its road graph and route planner, its
// searchable names and its address index. Immutable, like the map it keeps alive.
class CityEngine {
  public:
    explicit CityEngine(std::shared_ptr<const CityMap> city);
    CityEngine(const CityEngine&) = delete;
    CityEngine& operator=(const CityEngine&) = delete;

    const CityMap& city() const { return *city_; }
    const RoadGraph& graph() const { return graph_; }
    const RoutePlanner& planner() const { return planner_; }
    const PlaceIndex& places() const { return places_; }
    const AddressIndex& addresses() const { return addresses_; }

  private:
    std::shared_ptr<const CityMap> city_;
    RoadGraph graph_;
    RoutePlanner planner_;
    PlaceIndex places_;
    AddressIndex addresses_;
};

}  // namespace mapkit
