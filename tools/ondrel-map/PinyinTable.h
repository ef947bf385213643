#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "map/CityMap.h"

namespace maptool {

// The reading of a city's searchable names, stored in the city file's header ("pinyin") so that
// loading the file transliterates nothing: the transliterator takes longer to make than the
// whole map takes to load.
class PinyinTable {
  public:
    PinyinTable() = delete;

    // The normalised names the place search indexes: places, named roads, districts and the
    // city itself, each once.
    static std::vector<std::string> searchableNames(const mapkit::CityMap& city);

    // Rewrites a city file with the reading of every searchable name in its header, one feature
    // a line as the data scripts write it. Answers what went wrong, or nothing.
    static std::string write(const std::filesystem::path& file);
};

}  // namespace maptool
