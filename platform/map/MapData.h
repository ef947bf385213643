#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "map/MapAtlas.h"

namespace mapkit {

// The process's map data: the atlas loaded from the data folder
//   <folder>/cities/*.geojson   one file a city (see CityMapLoader for the format)
//   <folder>/land.geojson       land around the cities (optional)
// The folder is the one set by `setDirectory`, else $ONDREL_MAP_DATA, else the project's
// resources/map. Loading happens once, on a worker thread after `preload` (the first map view)
// or on the first `current()`, which waits for it, or `ready()`, which does not. A load still
// running at exit or at a reset is stopped at its next step and its thread joined (MapLoad), so
// the exit waits for one step at most. A file that cannot be read is left out and its reason
// logged and kept in `loadErrors()`.
//
//   auto atlas = mapkit::MapData::current();
//   for (const auto& city : atlas->cities()) { /* paint city->roads ... */ }
//
// Thread-safe.
class MapData {
  public:
    MapData() = delete;

    static std::filesystem::path directory();
    // Tests and tools: read another folder from now on (an empty path: back to the default).
    // Drops what was loaded.
    static void setDirectory(const std::filesystem::path& folder);

    static void preload();
    static std::shared_ptr<const MapAtlas> current();
    // The atlas when it is loaded, else null (and the load started): for a frame that cannot wait.
    static std::shared_ptr<const MapAtlas> ready();

    // Replaces the city of the same id, or adds it; the atlas gets a new generation.
    static void installCity(std::shared_ptr<const CityMap> city);

    static std::vector<std::string> loadErrors();

    // Forgets the loaded atlas and any folder set, so the next use loads the default anew. A load
    // under way is stopped (whoever still waits for it gets an atlas without cities) and its
    // thread has ended when this returns.
    static void reset();
};

}  // namespace mapkit
