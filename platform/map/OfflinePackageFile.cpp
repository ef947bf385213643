#include "map/OfflinePackageFile.h"

#include "map/CityMapLoader.h"

namespace mapkit {

std::optional<OfflinePackageInfo> OfflinePackageFile::inspect(std::string_view bytes) {
    // Read as the map reads it: a file the map would refuse is no package.
    auto loaded = CityMapLoader::parse(bytes);
    if (!loaded.city || loaded.city->cityId <= 0 || loaded.city->name.empty()) {
        return std::nullopt;
    }
    return OfflinePackageInfo{loaded.city->cityId, loaded.city->name, loaded.city->version};
}

}  // namespace mapkit
