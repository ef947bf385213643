#pragma once

#include <filesystem>
#include <vector>

namespace mapkit {

// Which file the map reads for a city: the one shipped with the application, or the package
// downloaded or imported for it (OfflineStore) when that one's version is higher.
class OfflinePackageChoice {
  public:
    OfflinePackageChoice() = delete;

    // The city files to load: each shipped file ("<cityId>.geojson"), replaced by the stored
    // package of its city when that is newer. Reads files only, so the loading thread may call it.
    static std::vector<std::filesystem::path> newerFiles(
        const std::vector<std::filesystem::path>& shipped);

    // After the city's package was stored or removed: the map reads the newer of the shipped
    // file and the package from now on. Main thread.
    static void refreshCity(int cityId);
};

}  // namespace mapkit
