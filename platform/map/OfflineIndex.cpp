#include "map/OfflineIndex.h"

#include <algorithm>
#include <array>
#include <charconv>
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
    return name == "finished" ? Status::Finished : Status::Failed;
}

std::optional<OfflineRecord> recordOf(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_number_integer()) {
        return std::nullopt;
    }
    OfflineRecord record;
    record.cityId = entry["id"].get<int>();
    record.cityName = entry.value("name", "");
    record.size = entry.value("size", 0);
    record.version = entry.value("version", 0);
    record.update = entry.value("update", false);
    record.status = statusNamed(entry.value("status", ""));
    record.ratio =
        record.status == Status::Finished ? 100 : std::clamp(entry.value("ratio", 0), 0, 99);
    return record;
}

}  // namespace

OfflineIndex::OfflineIndex(std::filesystem::path folder) : folder_(std::move(folder)) {
    foundation::AtomicFile::removeLeftoversIn(folder_);
    load();
    reconcile();
}

void OfflineIndex::load() {
    auto bytes = foundation::WholeFile::read(folder_ / "index.json");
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
            if (auto record = recordOf(entry); record && !find(record->cityId)) {
                records_.push_back(std::move(*record));
            }
        } catch (const nlohmann::json::exception&) {
            foundation::Log::write("offline map index: an unreadable record skipped");
        }
    }
}

void OfflineIndex::reconcile() {
    bool changed = false;
    for (auto& record : records_) {
        if (record.version == 0 || packageMatches(record)) {
            continue;
        }
        foundation::Log::write("offline map package " + std::to_string(record.cityId) +
                               " is not as its record says; it can be downloaded again");
        if (record.status == Status::Finished) {
            record.status = Status::Failed;
            record.ratio = 0;
        }
        record.version = 0;
        record.update = false;
        changed = true;
    }
    // A failed save costs nothing: the next start finds the same files and comes to the same
    // records. The records go first, so that the index never claims a file removed here.
    if (changed) {
        save();
    }
    removeUnclaimedPackages();
}

bool OfflineIndex::packageMatches(const OfflineRecord& record) const {
    std::error_code error;
    auto size = std::filesystem::file_size(packageFile(record.cityId), error);
    return !error && record.size >= 0 && size == static_cast<std::uintmax_t>(record.size);
}

void OfflineIndex::removeUnclaimedPackages() const {
    std::error_code error;
    std::vector<std::filesystem::path> unclaimed;
    std::filesystem::directory_iterator entries(folder_, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto& path = entries->path();
        int cityId = 0;
        const std::string stem = path.stem().string();
        auto [end, failure] = std::from_chars(stem.data(), stem.data() + stem.size(), cityId);
        if (path.extension() != ".geojson" || failure != std::errc() ||
            end != stem.data() + stem.size()) {
            continue;
        }
        const OfflineRecord* record = find(cityId);
        if (!record || record->version == 0) {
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

OfflineRecord& OfflineIndex::obtain(int cityId, const std::string& cityName, int size) {
    if (auto* existing = find(cityId)) {
        return *existing;
    }
    OfflineRecord record;
    record.cityId = cityId;
    record.cityName = cityName;
    record.size = size;
    return records_.emplace_back(std::move(record));
}

bool OfflineIndex::erase(int cityId) {
    return std::erase_if(records_, [cityId](const auto& r) { return r.cityId == cityId; }) > 0;
}

bool OfflineIndex::save() const {
    auto list = nlohmann::json::array();
    for (const auto& record : records_) {
        list.push_back({{"id", record.cityId},
                        {"name", record.cityName},
                        {"size", record.size},
                        {"version", record.version},
                        {"ratio", record.ratio},
                        {"update", record.update},
                        {"status", nameOf(record.status)}});
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    return foundation::AtomicFile::write(folder_ / "index.json",
                                         nlohmann::json{{"records", list}}.dump(1));
}

bool OfflineIndex::writePackage(int cityId, std::string_view bytes) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    return foundation::AtomicFile::write(packageFile(cityId), bytes);
}

bool OfflineIndex::removePackage(int cityId) const {
    std::error_code error;
    auto file = packageFile(cityId);
    bool existed = std::filesystem::exists(file, error);
    return foundation::AtomicFile::remove(file) && existed;
}

std::filesystem::path OfflineIndex::packageFile(int cityId) const {
    return folder_ / (std::to_string(cityId) + ".geojson");
}

}  // namespace mapkit
