#include "map/MapData.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <mutex>

#include "map/MapLoad.h"

namespace mapkit {

namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path folder;
    std::unique_ptr<MapLoad> loading;
    std::shared_ptr<const MapAtlas> installed;  // replaces the loaded atlas after installCity
    std::uint64_t generation = 0;
};

// Made on first use, after the statics that a load reads (the loader's tables, the log), so that
// the exit destroys it before them: a load still running then is stopped and joined first.
State& state() {
    static State s;
    return s;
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

// Starts the load when none is under way, and answers it; the caller holds the lock.
std::shared_future<MapLoad::Result> startLocked(State& s) {
    if (!s.loading) {
        s.loading = std::make_unique<MapLoad>(folderLocked(s), ++s.generation);
    }
    return s.loading->result();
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
    std::shared_future<MapLoad::Result> loading;
    {
        std::lock_guard lock(state().mutex);
        if (state().installed) {
            return state().installed;
        }
        loading = startLocked(state());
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
    const auto loading = startLocked(s);
    if (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return nullptr;
    }
    return loading.get().atlas;
}

std::vector<std::string> MapData::loadErrors() {
    std::shared_future<MapLoad::Result> loading;
    {
        std::lock_guard lock(state().mutex);
        loading = startLocked(state());
    }
    return loading.get().errors;
}

void MapData::reset() {
    std::unique_ptr<MapLoad> previous;
    {
        std::lock_guard lock(state().mutex);
        previous = std::move(state().loading);
        state().installed.reset();
        state().folder.clear();
    }
    // A load under way is of no use any more: it stops at its next step, and its thread has
    // ended when `previous` is gone, outside the lock that other callers wait on.
}

}  // namespace mapkit
