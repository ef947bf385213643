#include "map/OfflinePackageFile.h"

#include "map/CityMapLoader.h"

namespace mapkit {

std::optional<OfflinePackageInfo> OfflinePackageFile::inspect(std::string_view bytes) {
    // Read as the map reads it: a file the map would refuse is no package.
    auto loaded = CityMapLoader::parse(bytes);
    // A version below 1 would read as "no package on the device" in the index.
    if (!loaded.city || loaded.city->cityId <= 0 || loaded.city->name.empty() ||
        loaded.city->version < 1) {
        return std::nullopt;
    }
    return OfflinePackageInfo{loaded.city->cityId, loaded.city->name, loaded.city->version};
}

}  // namespace mapkit
