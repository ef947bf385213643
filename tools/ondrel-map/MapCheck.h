#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "map/MapAtlas.h"

namespace maptool {

// The check of the map data that `ondrel-map check` runs: every file loaded, every city's road
// network in one piece, every place inside a district, and every station and common address of
// the service's demo data inside the city the service names, within reach of a road, and
// geocoded to the very address the service gives it.
class MapCheck {
  public:
    static constexpr double kNearRoadMetres = 300;

    MapCheck(const mapkit::MapAtlas& atlas, std::vector<std::string> loadErrors,
             const std::string& demoDataPath);

    const std::vector<std::string>& problems() const { return problems_; }
    // Writes the findings; answers 0 when there is no problem, else 1.
    int report(std::ostream& out, bool json) const;

  private:
    struct ServicePlace {
        std::string what;  // "station 上海虹桥站"
        std::string city;
        std::string address;
        mapkit::Coordinate point;
    };
    void checkCity(const mapkit::CityMap& city);
    void checkNetwork(const mapkit::CityMap& city);
    void checkServicePlace(const ServicePlace& place);
    std::vector<ServicePlace> readDemoData(const std::string& path);

    const mapkit::MapAtlas& atlas_;
    std::vector<std::string> problems_;
    std::vector<std::string> summaries_;
    std::size_t servicePlaces_ = 0;
};

}  // namespace maptool
