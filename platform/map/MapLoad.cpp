/*
 * Loads a map data folder on a `std::jthread` and delivers the result through a promise whose
 * shared future callers wait on. The worker lists the city files and reads each, reads the
 * optional land file, then builds one engine a city, checking its stop token before each file and
 * each engine. A completed load logs its errors and returns the atlas. A stopped load still
 * fulfils the promise, with an atlas without cities and the error "stopped".
 */
#include "map/MapLoad.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/Log.h"
#include "map/CityEngine.h"
#include "map/CityMapLoader.h"
#include "map/OfflinePackageChoice.h"

namespace mapkit {

namespace {

std::vector<std::filesystem::path> cityFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error-code overload makes a missing or unreadable `cities` folder yield no files instead
    // of throwing, which ends as the "no city" error below.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "cities", error)) {
        if (entry.path().extension() == ".geojson") {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so the files are sorted to make the load order the same on
    // every run.
    std::sort(files.begin(), files.end());
    return files;
}

MapLoad::Result stopped(std::uint64_t generation) {
    return {std::make_shared<MapAtlas>(std::vector<std::shared_ptr<const CityMap>>{},
                                       std::vector<LandArea>{}, generation),
            {"stopped"}};
}

// Reads the folder, one step at a time; nullopt when asked to stop before the end.
std::optional<MapLoad::Result> load(const std::filesystem::path& folder, std::uint64_t generation,
                                    const std::stop_token& stop) {
    MapLoad::Result loaded;
    std::vector<std::shared_ptr<const CityMap>> cities;
    for (const auto& file : OfflinePackageChoice::newerFiles(cityFiles(folder))) {
        // Checked before each file, so a stop waits at most for the file being read.
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        auto result = CityMapLoader::loadFile(file);
        if (result.city) {
            cities.push_back(std::move(result.city));
        } else {
            // A file that fails is left out, and its error is prefixed with the file name.
            loaded.errors.push_back(file.filename().string() + ": " + result.error);
        }
    }
    std::vector<LandArea> land;
    const auto landFile = folder / "land.geojson";
    // A missing land file is no error and leaves no land. A land file that fails to load adds an
    // error and also leaves no land.
    if (std::filesystem::exists(landFile)) {
        auto result = CityMapLoader::loadLandFile(landFile);
        if (result.error.empty()) {
            land = std::move(result.land);
        } else {
            loaded.errors.push_back("land.geojson: " + result.error);
        }
    }
    std::vector<std::unique_ptr<const CityEngine>> engines;
    // Engines are built only after every file is read, one for each city, in the cities' order.
    for (const auto& city : cities) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        engines.push_back(std::make_unique<const CityEngine>(city));
    }
    // No readable city is still a completed load: an empty atlas comes with this error.
    if (cities.empty()) {
        loaded.errors.push_back("no city in " + (folder / "cities").string());
    }
    // Only a load that reaches the end logs; a stopped load returns before this.
    for (const auto& line : loaded.errors) {
        foundation::Log::write("map data: " + line);
    }
    loaded.atlas = std::make_shared<MapAtlas>(std::move(cities), std::move(engines),
                                              std::move(land), generation);
    return loaded;
}

}  // namespace

MapLoad::MapLoad(std::filesystem::path folder, std::uint64_t generation) {
    std::promise<Result> promise;
    result_ = promise.get_future().share();
    // `std::jthread` passes its stop token as the first argument and, when destroyed, requests a
    // stop and joins. `mutable` lets the lambda call `set_value` on its own copy of the promise.
    thread_ = std::jthread([promise = std::move(promise), folder = std::move(folder),
                            generation](std::stop_token stop) mutable {
        auto loaded = load(folder, generation, stop);
        // The promise is set on both paths, so whoever waits on `result_` is never left waiting
        // after the thread ends.
        promise.set_value(loaded ? std::move(*loaded) : stopped(generation));
    });
}

// Members are destroyed in reverse order, so `thread_` goes first: the stop is requested and the
// thread joined before `result_` is released.
MapLoad::~MapLoad() = default;

}  // namespace mapkit
