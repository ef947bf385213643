#include "map/OfflinePackageChoice.h"

#include <map>
#include <optional>
#include <string>

#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/WholeFile.h"
#include "map/CityMapLoader.h"
#include "map/MapData.h"
#include "map/OfflineIndex.h"
#include "map/OfflinePackageFile.h"

namespace mapkit {

namespace {

std::filesystem::path storeFolder() {
    return foundation::Paths::dataDirectory() / "map" / "offline";
}

std::optional<OfflinePackageInfo> headerOf(const std::filesystem::path& file) {
    auto bytes = foundation::WholeFile::read(file);
    return bytes ? OfflinePackageFile::inspect(*bytes) : std::nullopt;
}

// The stored package of the city when it is newer than the shipped file. A package being
// updated, or whose update failed, still counts: it is the one on the device until the index
// names another.
std::optional<std::filesystem::path> newerPackage(const OfflineIndex& index, int cityId,
                                                  const std::filesystem::path& shipped) {
    auto package = index.installedPackage(cityId);
    auto stored = package ? headerOf(*package) : std::nullopt;
    auto bundled = headerOf(shipped);
    if (!stored || stored->cityId != cityId || (bundled && bundled->version >= stored->version)) {
        return std::nullopt;
    }
    return package;
}

int cityIdOf(const std::filesystem::path& file) {
    try {
        return std::stoi(file.stem().string());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::vector<std::filesystem::path> OfflinePackageChoice::newerFiles(
    const std::vector<std::filesystem::path>& shipped) {
    // Only read: the store, on the main thread, owns the folder and its index.
    auto index = OfflineIndex::read(storeFolder());
    std::vector<std::filesystem::path> chosen;
    for (const auto& file : shipped) {
        int cityId = cityIdOf(file);
        auto package = cityId > 0 ? newerPackage(index, cityId, file) : std::nullopt;
        chosen.push_back(package.value_or(file));
    }
    return chosen;
}

void OfflinePackageChoice::refreshCity(int cityId) {
    auto shipped = MapData::directory() / "cities" / (std::to_string(cityId) + ".geojson");
    auto file = newerFiles({shipped}).front();
    auto atlas = MapData::current();
    const CityMap* current = atlas->cityWithId(cityId);
    auto wanted = headerOf(file);
    if (!wanted || (current && current->version == wanted->version)) {
        return;
    }
    auto loaded = CityMapLoader::loadFile(file);
    if (!loaded.city) {
        foundation::Log::write("map package " + std::to_string(cityId) + ": " + loaded.error);
        return;
    }
    MapData::installCity(std::move(loaded.city));
}

}  // namespace mapkit
