/*
 * Keeps the records of the offline packages in one folder and persists them under "records" in its
 * index.json. read and open both build an index and load it; open also removes write leftovers
 * first and then reconciles the records with the folder. records_ holds each city's status, and
 * generations_ says which package file each record names. save writes both together, and install
 * changes both inside one update, so a package file is removed only after the saved index stops
 * naming it.
 */
#include "map/OfflineIndex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "foundation/AtomicFile.h"
#include "foundation/BoundedJson.h"
#include "foundation/Log.h"
#include "foundation/WholeFile.h"

namespace mapkit {

namespace {

using Status = OfflineRecord::Status;

// The names stored in the index. nameOf falls back to "failed" for a status not in the table.
constexpr std::array<std::pair<Status, const char*>, 4> kStatusNames{{
    {Status::Waiting, "waiting"},
    {Status::Downloading, "downloading"},
    {Status::Finished, "finished"},
    {Status::Failed, "failed"},
}};

const char* nameOf(Status status) {
    for (const auto& [value, name] : kStatusNames) {
        if (value == status) {
            return name;
        }
    }
    return "failed";
}

// A download cannot go on across processes: whatever was not finished is failed.
Status statusNamed(const std::string& name) {
    // "waiting", "downloading", an unknown name and a missing one all read as Failed.
    return name == "finished" ? Status::Finished : Status::Failed;
}

std::optional<OfflineRecord> recordOf(const nlohmann::json& entry) {
    // The object check comes first because value() on a non-object throws. An entry without an
    // integer id is dropped.
    if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer()) {
        return std::nullopt;
    }
    OfflineRecord record;
    record.cityId = entry["id"].get<int>();
    record.cityName = entry.value("name", "");
    // value() throws when the key holds another type (such as "size": "big"); load catches that
    // for the one entry.
    record.size = entry.value("size", 0);
    record.version = entry.value("version", 0);
    record.update = entry.value("update", false);
    record.status = statusNamed(entry.value("status", ""));
    // A finished record is always 100. Any other keeps its stored per cent clamped to 0–99 (150
    // becomes 99, -5 becomes 0), so it never shows as complete.
    record.ratio =
        record.status == Status::Finished ? 100 : std::clamp(entry.value("ratio", 0), 0, 99);
    return record;
}

constexpr std::string_view kPackageExtension = ".geojson";

// The first package of a city is "<cityId>.geojson" (the name every package had before a
// package could be replaced beside the one in use); the n-th replacement "<cityId>.<n>.geojson".
std::string packageName(int cityId, int generation) {
    // For example, (310000, 0) gives "310000.geojson" and (310000, 2) gives "310000.2.geojson".
    std::string name = std::to_string(cityId);
    if (generation > 0) {
        name += "." + std::to_string(generation);
    }
    return name + std::string(kPackageExtension);
}

// The generation of a package file of the city named `name`; nothing for any other name.
std::optional<int> generationNamed(int cityId, std::string_view name) {
    const std::string first = packageName(cityId, 0);
    if (name == first) {
        return 0;
    }
    const std::string prefix = std::to_string(cityId) + ".";
    if (!name.starts_with(prefix) || !name.ends_with(kPackageExtension)) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(prefix.size());
    digits.remove_suffix(kPackageExtension.size());
    int generation = 0;
    auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), generation);
    // The digits must be consumed whole and be positive. Rebuilding the name rejects forms that
    // parse but are not canonical: "310000.02.geojson" parses to 2 but rebuilds as
    // "310000.2.geojson". An out-of-range number fails in from_chars.
    if (failure != std::errc() || end != digits.data() + digits.size() || generation <= 0 ||
        packageName(cityId, generation) != name) {
        return std::nullopt;
    }
    return generation;
}

// The generation of the package that the entry names. An index written before packages were
// named names none: its package is the first. A name that is not the city's names no package.
std::optional<int> generationOf(const nlohmann::json& entry, int cityId) {
    auto file = entry.value("file", nlohmann::json());
    // A missing key reads as null, which means generation 0. A non-string, such as a number, names
    // no package.
    if (file.is_null()) {
        return 0;
    }
    return file.is_string() ? generationNamed(cityId, file.get<std::string>()) : std::nullopt;
}

}  // namespace

OfflineIndex OfflineIndex::read(std::filesystem::path folder) {
    // No leftovers are removed and there is no reconcile, so the folder stays untouched.
    OfflineIndex index(std::move(folder));
    index.load();
    return index;
}

OfflineIndex OfflineIndex::open(std::filesystem::path folder) {
    OfflineIndex index(std::move(folder));
    // Leftovers go before load and reconcile, so that neither of them sees them.
    foundation::AtomicFile::removeLeftoversIn(index.folder_);
    index.load();
    index.reconcile();
    return index;
}

OfflineIndex::OfflineIndex(std::filesystem::path folder) : folder_(std::move(folder)) {}

void OfflineIndex::load() {
    auto bytes = foundation::WholeFile::read(folder_ / "index.json");
    // With no index file, both records_ and generations_ stay empty. Under open, reconcile then
    // removes every package file in the folder, since none is claimed.
    if (!bytes) {
        return;
    }
    auto document = foundation::BoundedJson::parse(*bytes).value_or(nullptr);
    auto records = document.is_object() ? document.value("records", nlohmann::json()) : nullptr;
    if (!records.is_array()) {
        foundation::Log::write("offline map index unreadable, starting empty");
        return;
    }
    for (const auto& entry : records) {
        // A wrong type inside one entry must not lose the others.
        try {
            auto record = recordOf(entry);
            // For a duplicated city id, only the first entry is kept.
            if (!record || find(record->cityId)) {
                continue;
            }
            // A generation is kept only when "file" names one of this city's packages and the
            // version is nonzero. A record whose version is set but whose name was rejected has
            // none, and reconcile then resets it.
            if (auto generation = generationOf(entry, record->cityId);
                generation && record->version != 0) {
                generations_[record->cityId] = *generation;
            }
            records_.push_back(std::move(*record));
        } catch (const nlohmann::json::exception&) {
            foundation::Log::write("offline map index: an unreadable record skipped");
        }
    }
}

void OfflineIndex::reconcile() {
    bool changed = false;
    for (auto& record : records_) {
        // A version of 0 means the record has no package to check.
        if (record.version == 0 || packageMatches(record)) {
            continue;
        }
        foundation::Log::write("offline map package " + std::to_string(record.cityId) +
                               " is not as its record says; it can be downloaded again");
        // Only a finished record is reset to 0 %. A failed one keeps its per cent.
        if (record.status == Status::Finished) {
            record.status = Status::Failed;
            record.ratio = 0;
        }
        record.version = 0;
        record.update = false;
        generations_.erase(record.cityId);
        changed = true;
    }
    // A failed save costs nothing: the next start finds the same files and comes to the same
    // records. The records go first, so that the index never claims a file removed here.
    if (changed) {
        save();
    }
    // This runs even when nothing changed. With generations_ {310000: 1}, "310000.1.geojson" stays
    // and "310000.geojson" is removed.
    removeUnclaimedPackages();
}

bool OfflineIndex::packageMatches(const OfflineRecord& record) const {
    auto file = packageFile(record.cityId);
    std::error_code error;
    auto size = file ? std::filesystem::file_size(*file, error) : 0;
    // A missing file, a size-query error or a negative recorded size all count as no match. The
    // size is compared only after the negative check, because of the unsigned cast.
    return file && !error && record.size >= 0 && size == static_cast<std::uintmax_t>(record.size);
}

void OfflineIndex::removeUnclaimedPackages() const {
    // The paths are built with fileOf, so they compare equal to the directory iterator's
    // folder_/name paths.
    std::set<std::filesystem::path> claimed;
    for (const auto& [cityId, generation] : generations_) {
        claimed.insert(fileOf(cityId, generation));
    }
    std::error_code error;
    // Files are collected first and removed after the loop, so the directory is not changed while
    // it is being iterated.
    std::vector<std::filesystem::path> unclaimed;
    std::filesystem::directory_iterator entries(folder_, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto& path = entries->path();
        // A separate error code lets a failing file-type query skip only that entry instead of
        // ending the iteration.
        std::error_code kindError;
        if (path.extension() == kPackageExtension && !claimed.contains(path) &&
            entries->is_regular_file(kindError)) {
            unclaimed.push_back(path);
        }
    }
    for (const auto& path : unclaimed) {
        foundation::AtomicFile::remove(path);
    }
}

OfflineRecord* OfflineIndex::find(int cityId) {
    auto found = std::ranges::find(records_, cityId, &OfflineRecord::cityId);
    return found == records_.end() ? nullptr : &*found;
}

const OfflineRecord* OfflineIndex::find(int cityId) const {
    auto found = std::ranges::find(records_, cityId, &OfflineRecord::cityId);
    return found == records_.end() ? nullptr : &*found;
}

// An existing record is returned unchanged, ignoring the name and size given. The returned
// reference points into records_, so a later insert or erase can invalidate it.
OfflineRecord& OfflineIndex::obtain(int cityId, const std::string& cityName, int size) {
    if (auto* existing = find(cityId)) {
        return *existing;
    }
    OfflineRecord record;
    record.cityId = cityId;
    record.cityName = cityName;
    record.size = size;
    // Only in memory: the caller must save or update to persist it.
    return records_.emplace_back(std::move(record));
}

bool OfflineIndex::erase(int cityId) {
    // Neither the package file is removed nor the index saved here.
    generations_.erase(cityId);
    return std::erase_if(records_, [cityId](const auto& r) { return r.cityId == cityId; }) > 0;
}

bool OfflineIndex::save() const {
    auto list = nlohmann::json::array();
    for (const auto& record : records_) {
        nlohmann::json entry{{"id", record.cityId},
                             {"name", record.cityName},
                             {"size", record.size},
                             {"version", record.version},
                             {"ratio", record.ratio},
                             {"update", record.update},
                             {"status", nameOf(record.status)}};
        // "file" is written only for records that have a generation.
        if (auto generation = generations_.find(record.cityId); generation != generations_.end()) {
            entry["file"] = packageName(record.cityId, generation->second);
        }
        list.push_back(std::move(entry));
    }
    std::error_code error;
    // The folder may not exist yet. Its error is ignored, and the write reports any failure.
    std::filesystem::create_directories(folder_, error);
    return foundation::AtomicFile::write(folder_ / "index.json",
                                         nlohmann::json{{"records", list}}.dump(1));
}

bool OfflineIndex::install(int cityId, std::string_view bytes, const std::function<void()>& change,
                           std::string& failure) {
    // Never the file in use: until the index names the new package, the old one serves.
    auto current = generations_.find(cityId);
    // The new generation is one past the one in use, or 0 when none is named. For example, a
    // current generation of 2 means the package goes to "<cityId>.3.geojson".
    const int generation = current == generations_.end() ? 0 : current->second + 1;
    const auto incoming = fileOf(cityId, generation);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (!foundation::AtomicFile::write(incoming, bytes)) {
        failure = "the package cannot be stored";
        return false;
    }
    // Taken before update, since update makes generations_ name the new file.
    const auto replaced = packageFile(cityId);
    // Setting the generation and the caller's change in one update means save writes both or
    // restores both.
    if (!update([&] {
            change();
            generations_[cityId] = generation;
        })) {
        // The restored generations_ still name the old file, so only the new file goes.
        foundation::AtomicFile::remove(incoming);
        failure = "the package cannot be recorded";
        return false;
    }
    // A kill before this leaves a file that no record names, which the next start removes.
    if (replaced) {
        foundation::AtomicFile::remove(*replaced);
    }
    return true;
}

std::optional<std::filesystem::path> OfflineIndex::packageFile(int cityId) const {
    auto generation = generations_.find(cityId);
    if (generation == generations_.end()) {
        return std::nullopt;
    }
    return fileOf(cityId, generation->second);
}

std::optional<std::filesystem::path> OfflineIndex::installedPackage(int cityId) const {
    const OfflineRecord* record = find(cityId);
    // A named file is not enough: the record must have a version, and the file must have the
    // recorded size.
    if (!record || record->version == 0 || !packageMatches(*record)) {
        return std::nullopt;
    }
    return packageFile(cityId);
}

bool OfflineIndex::removePackage(const std::filesystem::path& file) {
    std::error_code error;
    bool existed = std::filesystem::exists(file, error);
    // Existence is read before the removal, so the answer is true only when there was a file and
    // its removal succeeded.
    return foundation::AtomicFile::remove(file) && existed;
}

std::filesystem::path OfflineIndex::fileOf(int cityId, int generation) const {
    return folder_ / packageName(cityId, generation);
}

}  // namespace mapkit
