/*
 * Builds the list of cities offered for offline use from the city package files under the map data
 * folder. The constructor first indexes each ".geojson" file whose header
 * OfflinePackageFile::inspect can read, keyed by city id. It then either follows the list file,
 * grouping cities under provinces, or, with no list file, offers each shipped city on its own in
 * ascending id order. cityEntry turns a shipped file into an entry, and city and bundledVersion
 * answer lookups against that state.
 */
#include "map/OfflineCityList.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "foundation/BoundedJson.h"
#include "foundation/Log.h"
#include "foundation/WholeFile.h"

namespace mapkit {

OfflineCityList::OfflineCityList(const std::filesystem::path& mapDirectory) {
    readShippedFiles(mapDirectory);
    auto listFile = mapDirectory / "offline.json";
    std::error_code error;
    // An error while checking counts as no list file. A list file that exists but cannot be parsed
    // still ends construction here, so no city is offered.
    if (std::filesystem::is_regular_file(listFile, error)) {
        readList(listFile);
        return;
    }
    for (const auto& [id, file] : shipped_) {
        // The dereference cannot fail, because every id here comes from shipped_ itself.
        cities_.push_back(*cityEntry(id));
    }
}

void OfflineCityList::readShippedFiles(const std::filesystem::path& mapDirectory) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(mapDirectory, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Checking the extension first avoids a file-type query for every other file. A file-type
        // error skips the entry.
        if (it->path().extension() != ".geojson" || !it->is_regular_file(error)) {
            continue;
        }
        auto bytes = foundation::WholeFile::read(it->path());
        auto info = bytes ? OfflinePackageFile::inspect(*bytes) : std::nullopt;
        if (info) {
            // Two files with the same city id leave only the one iterated later. The offered size
            // is the file's byte count.
            shipped_[info->cityId] = Shipped{*info, static_cast<int>(bytes->size())};
        }
    }
}

void OfflineCityList::readList(const std::filesystem::path& listFile) {
    auto bytes = foundation::WholeFile::read(listFile);
    // A missing file and unparsable JSON both end as a null json, which the array check rejects.
    auto list = foundation::BoundedJson::parse(bytes.value_or("")).value_or(nullptr);
    if (!list.is_array()) {
        foundation::Log::write("offline map list unreadable: " + listFile.string());
        return;
    }
    for (const auto& entry : list) {
        auto id = entry.value("id", nlohmann::json());
        if (!id.is_number_integer()) {
            continue;
        }
        auto children = entry.value("children", nlohmann::json());
        // An entry without a children array is a single city. It is offered only when its file was
        // shipped.
        if (!children.is_array()) {
            if (auto city = cityEntry(id.get<int>())) {
                cities_.push_back(std::move(*city));
            }
            continue;
        }
        // A province's size is the sum of its offered children, for example 1200 + 800 = 2000 for
        // two children.
        OfflineCity province{id.get<int>(), entry.value("name", ""), 0, OfflineCity::kProvince, {}};
        for (const auto& childId : children) {
            auto child = childId.is_number_integer() ? cityEntry(childId.get<int>()) : std::nullopt;
            if (child) {
                province.size += child->size;
                province.children.push_back(std::move(*child));
            }
        }
        // A province none of whose children was shipped is dropped.
        if (!province.children.empty()) {
            cities_.push_back(std::move(province));
        }
    }
}

std::optional<OfflineCity> OfflineCityList::cityEntry(int cityId) const {
    auto found = shipped_.find(cityId);
    if (found == shipped_.end()) {
        return std::nullopt;
    }
    return OfflineCity{cityId, found->second.info.name, found->second.size, OfflineCity::kCity, {}};
}

const OfflineCity* OfflineCityList::city(int cityId) const {
    for (const auto& entry : cities_) {
        // The type check keeps a province id from matching: with the sample list, city(440000) is
        // null while city(440100) finds the child.
        if (entry.cityId == cityId && entry.cityType == OfflineCity::kCity) {
            return &entry;
        }
        for (const auto& child : entry.children) {
            if (child.cityId == cityId) {
                return &child;
            }
        }
    }
    return nullptr;
}

int OfflineCityList::bundledVersion(int cityId) const {
    auto found = shipped_.find(cityId);
    return found == shipped_.end() ? 0 : found->second.info.version;
}

}  // namespace mapkit
