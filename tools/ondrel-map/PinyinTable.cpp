/*
 * Rewrites a city file so that its header carries the reading of each searchable name. write first
 * loads the file through CityMapLoader to check it and obtain the city, then parses the same file
 * again as raw JSON. It builds the table from searchableNames with SearchText::syllablesOf, stores
 * it under "ondrel"/"pinyin" and writes the document back through layout. The file is only
 * rewritten once every step before the write has succeeded.
 */
#include "PinyinTable.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "map/CityMapLoader.h"
#include "map/SearchText.h"

namespace maptool {

namespace {

using json = nlohmann::ordered_json;

// The layout of the shipped files: the header on a line of its own, then one feature a line, so
// that a change to the data reads as a change of the lines it touches.
std::string layout(const json& document) {
    // Only "type", "ondrel" and "features" are written, in that order, and "type" is always
    // "FeatureCollection".
    std::string text = "{\"type\":\"FeatureCollection\",\n\"ondrel\":";
    text += document["ondrel"].dump();
    text += ",\n\"features\":[\n";
    const json& features = document["features"];
    for (std::size_t i = 0; i < features.size(); ++i) {
        text += features[i].dump();
        // Every feature but the last takes a comma; with 3 features, only the first two do.
        text += i + 1 < features.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

}  // namespace

std::vector<std::string> PinyinTable::searchableNames(const mapkit::CityMap& city) {
    // The set drops duplicates and sorts, so each name is read once and the table keys come out in
    // sorted order.
    std::set<std::string> names{mapkit::SearchText::normalize(city.name)};
    for (const auto& poi : city.pois) {
        names.insert(mapkit::SearchText::normalize(poi.name));
    }
    for (const auto& road : city.roads) {
        if (!road.name.empty()) {
            names.insert(mapkit::SearchText::normalize(road.name));
        }
    }
    for (const auto& district : city.districts) {
        names.insert(mapkit::SearchText::normalize(district.name));
    }
    return {names.begin(), names.end()};
}

std::string PinyinTable::write(const std::filesystem::path& file) {
    // A file the loader rejects is left untouched, and its error is the answer.
    const auto loaded = mapkit::CityMapLoader::loadFile(file);
    if (!loaded.city) {
        return loaded.error;
    }
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, bad JSON comes back as a discarded value instead of throwing.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        return "not valid JSON";
    }
    json table = json::object();
    for (const auto& name : searchableNames(*loaded.city)) {
        const std::string syllables = mapkit::SearchText::syllablesOf(name);
        // An empty reading is taken to mean there is no transliterator, and the function returns
        // before the file is touched.
        if (syllables.empty()) {
            return "no pinyin transliterator";
        }
        table[name] = syllables;
    }
    // Replaces any earlier table whole, so names no longer in the city drop out.
    document["ondrel"]["pinyin"] = std::move(table);
    // Truncation empties the file before the new text is written; an empty answer means success.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << layout(document);
    return out ? std::string() : "cannot write " + file.string();
}

}  // namespace maptool
