#include "map/MapData.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "foundation/LeakCheck.h"
#include "foundation/Log.h"
#include "map/CityMapLoader.h"
#include "map/OfflinePackageChoice.h"

namespace mapkit {

namespace {

struct Loaded {
    std::shared_ptr<const MapAtlas> atlas;
    std::vector<std::string> errors;
};

struct State {
    std::mutex mutex;
    std::filesystem::path folder;
    std::shared_future<Loaded> loading;
    std::shared_ptr<const MapAtlas> installed;  // replaces the loaded atlas after installCity
    std::uint64_t generation = 0;
};

// Never destroyed, and the load runs on a thread of its own that nothing joins: a person who
// quits while the data is still loading does not wait for it, and the load never finds its state
// freed under it.
State& state() {
    static auto* const s = new State;
    return *s;
}

std::filesystem::path folderLocked(const State& s) {
    if (!s.folder.empty()) {
        return s.folder;
    }
    if (const char* configured = std::getenv("ONDREL_MAP_DATA"); configured && *configured) {
        return configured;
    }
    return ONDREL_MAP_DIR;
}

std::vector<std::filesystem::path> cityFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "cities", error)) {
        if (entry.path().extension() == ".geojson") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

Loaded load(const std::filesystem::path& folder, std::uint64_t generation) {
    Loaded loaded;
    std::vector<std::shared_ptr<const CityMap>> cities;
    for (const auto& file : OfflinePackageChoice::newerFiles(cityFiles(folder))) {
        auto result = CityMapLoader::loadFile(file);
        if (result.city) {
            cities.push_back(std::move(result.city));
        } else {
            loaded.errors.push_back(file.filename().string() + ": " + result.error);
        }
    }
    std::vector<LandArea> land;
    const auto landFile = folder / "land.geojson";
    if (std::filesystem::exists(landFile)) {
        auto result = CityMapLoader::loadLandFile(landFile);
        if (result.error.empty()) {
            land = std::move(result.land);
        } else {
            loaded.errors.push_back("land.geojson: " + result.error);
        }
    }
    if (cities.empty()) {
        loaded.errors.push_back("no city in " + (folder / "cities").string());
    }
    for (const auto& line : loaded.errors) {
        foundation::Log::write("map data: " + line);
    }
    loaded.atlas = std::make_shared<MapAtlas>(std::move(cities), std::move(land), generation);
    return loaded;
}

// Starts the load when none is under way; the caller holds the lock.
void startLocked(State& s) {
    if (s.loading.valid()) {
        return;
    }
    std::promise<Loaded> promise;
    s.loading = promise.get_future().share();
    // The thread's own record of its work is held only by the thread, where the leak checker does
    // not look before the thread runs or once it is ending: a program that quits at that moment
    // would be reported as leaking it.
    foundation::LeakCheckExemption exemption;
    std::thread([promise = std::move(promise), folder = folderLocked(s),
                 generation = ++s.generation]() mutable {
        // Ready only once the thread has let go of everything, so a reset that waits for the
        // load leaves no worker behind.
        promise.set_value_at_thread_exit(load(folder, generation));
    }).detach();
}

}  // namespace

std::filesystem::path MapData::directory() {
    std::lock_guard lock(state().mutex);
    return folderLocked(state());
}

void MapData::setDirectory(const std::filesystem::path& folder) {
    reset();
    std::lock_guard lock(state().mutex);
    state().folder = folder;
}

void MapData::preload() {
    std::lock_guard lock(state().mutex);
    startLocked(state());
}

std::shared_ptr<const MapAtlas> MapData::current() {
    std::shared_future<Loaded> loading;
    {
        std::lock_guard lock(state().mutex);
        if (state().installed) {
            return state().installed;
        }
        startLocked(state());
        loading = state().loading;
    }
    return loading.get().atlas;
}

void MapData::installCity(std::shared_ptr<const CityMap> city) {
    auto base = current();
    std::lock_guard lock(state().mutex);
    if (state().installed) {
        base = state().installed;
    }
    auto cities = base->cities();
    auto same = std::find_if(cities.begin(), cities.end(),
                             [&](const auto& known) { return known->cityId == city->cityId; });
    if (same != cities.end()) {
        *same = std::move(city);
    } else {
        cities.push_back(std::move(city));
    }
    state().installed =
        std::make_shared<MapAtlas>(std::move(cities), base->land(), ++state().generation);
}

std::shared_ptr<const MapAtlas> MapData::ready() {
    std::lock_guard lock(state().mutex);
    State& s = state();
    if (s.installed) {
        return s.installed;
    }
    startLocked(s);
    if (s.loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    return s.loading.get().atlas;
}

std::vector<std::string> MapData::loadErrors() {
    std::shared_future<Loaded> loading;
    {
        std::lock_guard lock(state().mutex);
        startLocked(state());
        loading = state().loading;
    }
    return loading.get().errors;
}

void MapData::reset() {
    std::shared_future<Loaded> previous;
    {
        std::lock_guard lock(state().mutex);
        previous = std::move(state().loading);
        state().loading = {};
        state().installed.reset();
        state().folder.clear();
    }
    // A load under way finishes before its folder's state is forgotten, so no worker outlives
    // the data it reads.
    if (previous.valid()) {
        previous.wait();
    }
}

}  // namespace mapkit
