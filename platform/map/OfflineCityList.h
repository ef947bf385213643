#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "map/OfflinePackageFile.h"
#include "map/OfflineTypes.h"

namespace mapkit {

// The cities offered for offline use: the city files shipped with the application, grouped by
// province as "offline.json" of the map data folder lists them:
//
//   [{"id": 310000}, {"id": 440000, "name": "广东省", "children": [440100, 440300]}]
//
// A listed city without a shipped file is not offered (there would be nothing to download); with
// no list, every shipped city is offered on its own.
class OfflineCityList {
  public:
    explicit OfflineCityList(const std::filesystem::path& mapDirectory);

    const std::vector<OfflineCity>& cities() const { return cities_; }
    // The offered city with that id (a province is not one), or null.
    const OfflineCity* city(int cityId) const;
    // The version of the city's shipped file (0 for a city not shipped).
    int bundledVersion(int cityId) const;

  private:
    struct Shipped {
        OfflinePackageInfo info;
        int size = 0;
    };

    void readShippedFiles(const std::filesystem::path& mapDirectory);
    void readList(const std::filesystem::path& listFile);
    std::optional<OfflineCity> cityEntry(int cityId) const;

    std::map<int, Shipped> shipped_;
    std::vector<OfflineCity> cities_;
};

}  // namespace mapkit
