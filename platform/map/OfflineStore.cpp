/*
 * Runs the offline map packages for one process: start queues a city in the index as Waiting,
 * downloadNext sends one HTTP request at a time for the first Waiting record, and progressed and
 * downloaded turn its progress and result into the record's per cent, an installed package or a
 * Failed status. A package is stored only by install or importFile, each of which first has
 * OfflinePackageFile::inspect accept the bytes and then lets the index store them, marking the
 * record inside the index's callback. The catalogue's versions are kept in offeredVersions_ and
 * compared with each finished record to set its update flag. Every change is reported to attached
 * OfflineMap handles later, on the main run loop. Network callbacks reach the store only through a
 * weak copy of self_, so one that arrives after the store is gone does nothing.
 */
#include "map/OfflineStore.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/BoundedJson.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "foundation/RunLoop.h"
#include "foundation/WholeFile.h"
#include "map/OfflineMap.h"
#include "map/OfflinePackageChoice.h"
#include "map/OfflinePackageFile.h"

namespace mapkit {

namespace {

using Status = OfflineRecord::Status;

// A package of a few hundred kilobytes over a throttled link takes seconds; two minutes means
// the connection is gone.
constexpr double kDownloadTimeoutSeconds = 120;
constexpr const char* kDefaultPackagesUrl = "http://127.0.0.1:8093/map/packages/";

// A function-local static, so the store is made on the first call to shared(), and resetForTesting
// can empty it so that the next call builds a new one.
std::unique_ptr<OfflineStore>& sharedSlot() {
    static std::unique_ptr<OfflineStore> store;
    return store;
}

// Answers the variable's value as a path, or the fallback when it is unset or empty.
std::filesystem::path environmentPath(const char* name, std::filesystem::path fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::filesystem::path(value) : fallback;
}

}  // namespace

OfflineStore::Settings OfflineStore::defaultSettings() {
    Settings settings;
    settings.mapDirectory = environmentPath("ONDREL_MAP_DATA", ONDREL_MAP_DIR);
    settings.storeDirectory = foundation::Paths::dataDirectory() / "map" / "offline";
    settings.importDirectory = environmentPath(
        "ONDREL_MAP_IMPORT", foundation::Paths::documentsDirectory() / "MapPackages");
    const char* url = std::getenv("ONDREL_MAP_PACKAGES_URL");
    settings.packagesUrl = url != nullptr && *url != '\0' ? url : kDefaultPackagesUrl;
    // The trailing slash lets downloadNext append a city id directly: a URL ending in "packages"
    // becomes "packages/", and city 31 is then fetched from "packages/31".
    if (!settings.packagesUrl.ends_with('/')) {
        settings.packagesUrl += '/';
    }
    return settings;
}

OfflineStore& OfflineStore::shared() {
    auto& store = sharedSlot();
    if (!store) {
        store = std::make_unique<OfflineStore>(defaultSettings());
    }
    return *store;
}

void OfflineStore::resetForTesting() {
    sharedSlot().reset();
}

void OfflineStore::notifyPackageChanged(int cityId) {
    OfflinePackageChoice::refreshCity(cityId);
}

// settings_ is declared before cities_ and index_, so it is moved in before they read its
// directories; reordering those members would have them read a moved-from value.
OfflineStore::OfflineStore(Settings settings)
    : settings_(std::move(settings)),
      cities_(settings_.mapDirectory),
      index_(OfflineIndex::open(settings_.storeDirectory)),
      self_(std::make_shared<OfflineStore*>(this)) {}

// Cancels the download under way so its request ends with the store; callbacks that still run find
// self_ expired.
OfflineStore::~OfflineStore() {
    activeRequest_.cancel();
}

std::optional<OfflineRecord> OfflineStore::record(int cityId) const {
    const auto* found = index_.find(cityId);
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<OfflineStore::Installed> OfflineStore::installed(int cityId) const {
    auto file = index_.installedPackage(cityId);
    if (!file) {
        return std::nullopt;
    }
    // Relies on a record being found whenever installedPackage answers a file, since find's result
    // is dereferenced unchecked.
    return Installed{*file, index_.find(cityId)->version};
}

void OfflineStore::attach(const std::weak_ptr<OfflineMap>& handle) {
    // Expired handles are dropped on each attach, so handles of screens already gone do not pile
    // up.
    std::erase_if(handles_, [](const auto& h) { return h.expired(); });
    handles_.push_back(handle);
}

void OfflineStore::report(int type, int state) {
    // Never inside the caller's call: the screen reloads its lists in the report.
    foundation::RunLoop::main().post([handles = handles_, type, state] {
        for (const auto& weak : handles) {
            if (auto handle = weak.lock()) {
                handle->deliver(type, state);
            }
        }
    });
}

bool OfflineStore::start(int cityId) {
    const OfflineCity* city = cities_.city(cityId);
    if (!city) {
        return false;
    }
    OfflineRecord* existing = index_.find(cityId);
    // A record that is waiting, downloading, or finished with no update offered needs nothing, and
    // answering true keeps a repeated tap harmless; a failed record, or a finished one with an
    // update, is queued again.
    if (existing &&
        (existing->status == Status::Waiting || existing->status == Status::Downloading ||
         (existing->status == Status::Finished && !existing->update))) {
        return true;
    }
    // A false answer from index_.update is taken to mean the change was not written.
    bool recorded = index_.update([&] {
        OfflineRecord& record = index_.obtain(cityId, city->cityName, city->size);
        // A retry goes on from the per cent it had reached; a new version starts from nothing.
        if (record.status == Status::Finished) {
            record.ratio = 0;
        }
        record.status = Status::Waiting;
    });
    if (!recorded) {
        // A download that the index cannot hold could not be installed either.
        return false;
    }
    report(OfflineReport::Changed, cityId);
    // Does nothing while another city downloads, so this city waits its turn.
    downloadNext();
    return true;
}

void OfflineStore::downloadNext() {
    if (activeCity_ != 0) {
        return;
    }
    const auto& records = index_.records();
    // The first Waiting record in the index's order is taken, so cities download in the order the
    // index holds them.
    auto next = std::ranges::find(records, Status::Waiting, &OfflineRecord::status);
    if (next == records.end()) {
        return;
    }
    int cityId = next->cityId;
    // Marked Downloading in memory only; no save of the index follows here.
    index_.find(cityId)->status = Status::Downloading;
    activeCity_ = cityId;
    report(OfflineReport::Changed, cityId);
    http::Request request = http::Request::get(settings_.packagesUrl + std::to_string(cityId), {});
    request.timeoutSeconds = kDownloadTimeoutSeconds;
    // The callbacks hold a weak copy of self_ and the city id, so a result or progress that
    // arrives after the store is destroyed is dropped.
    std::weak_ptr<OfflineStore*> self = self_;
    activeRequest_ = client_.send(
        std::move(request),
        [self, cityId](http::Result result) {
            if (auto alive = self.lock()) {
                (*alive)->downloaded(cityId, result);
            }
        },
        [self, cityId](std::int64_t received, std::int64_t expected) {
            if (auto alive = self.lock()) {
                (*alive)->progressed(cityId, received, expected);
            }
        });
}

void OfflineStore::progressed(int cityId, std::int64_t received, std::int64_t expected) {
    OfflineRecord* record = index_.find(cityId);
    // Progress from a request that is no longer the active one, for example after remove, is
    // ignored.
    if (!record || activeCity_ != cityId) {
        return;
    }
    // When the server gives no length, the size from the city list is used; with neither, no per
    // cent can be worked out.
    if (expected <= 0) {
        expected = record->size;
    }
    if (expected <= 0) {
        return;
    }
    // 100 is kept for a package that is verified and stored.
    auto ratio = static_cast<int>(std::clamp<std::int64_t>(received * 100 / expected, 0, 99));
    // With 150000 of 400000 bytes the ratio is 37; more bytes than expected still give 99. A
    // report goes out only when the whole per cent changes.
    if (ratio != record->ratio) {
        record->ratio = ratio;
        report(OfflineReport::Changed, cityId);
    }
}

void OfflineStore::downloaded(int cityId, const http::Result& result) {
    // A result for a city that is no longer active, for example after remove, is dropped.
    if (activeCity_ != cityId) {
        return;
    }
    // The slot is freed before install and the reports, so the downloadNext call at the end can
    // start the next waiting city.
    activeCity_ = 0;
    activeRequest_ = {};
    std::string failure;
    if (const http::Error* error = result.error()) {
        failure = error->description();
    } else if (result.response()->status != 200) {
        failure = "HTTP status " + std::to_string(result.response()->status);
    } else if (install(cityId, result.response()->body, failure)) {
        report(OfflineReport::Changed, cityId);
        notifyPackageChanged(cityId);
        checkCatalogue();
    }
    // A failure from any branch above marks the record Failed; either way the queue moves on.
    if (!failure.empty()) {
        fail(cityId, failure);
    }
    downloadNext();
}

bool OfflineStore::install(int cityId, const std::string& bytes, std::string& failure) {
    auto info = OfflinePackageFile::inspect(bytes);
    // A valid file of another city is refused too, so the bytes fetched for one city id cannot be
    // installed under another.
    if (!info || info->cityId != cityId) {
        failure = info ? "the package is another city's" : "the package is not a city map file";
        return false;
    }
    // The record is changed only from within the index's callback, and it is found without a check
    // because start already created it.
    return index_.install(
        cityId, bytes, [&] { markInstalled(*index_.find(cityId), *info, bytes.size()); }, failure);
}

void OfflineStore::markInstalled(OfflineRecord& record, const OfflinePackageInfo& info,
                                 std::size_t size) {
    record.status = Status::Finished;
    record.ratio = 100;
    record.version = info.version;
    // The size becomes the byte count actually stored, replacing the size taken from the city
    // list.
    record.size = static_cast<int>(size);
    auto offered = offeredVersions_.find(info.cityId);
    // The update flag stays set only while the last catalogue offers a higher version: installing
    // 3 while 4 is offered leaves it true, and installing 4 clears it.
    record.update = offered != offeredVersions_.end() && offered->second > info.version;
}

void OfflineStore::fail(int cityId, const std::string& reason) {
    // The reason goes only to the log; the record keeps just the Failed status.
    foundation::Log::write("map package " + std::to_string(cityId) + ": " + reason);
    if (OfflineRecord* record = index_.find(cityId)) {
        // The per cent reached stays, so the person sees how far it got; a tap starts again.
        // It stays failed here even when the index cannot be written: what the index holds then
        // is read back as failed too, since a download under way loads as failed and a record
        // whose package is gone loads as not finished.
        record->status = Status::Failed;
        index_.save();
        report(OfflineReport::Changed, cityId);
    }
}

bool OfflineStore::remove(int cityId) {
    // Cancelling the request and freeing the slot makes any late callback for this city see a
    // different activeCity_ and do nothing.
    if (activeCity_ == cityId) {
        activeCity_ = 0;
        activeRequest_.cancel();
        activeRequest_ = {};
    }
    // The record goes first: a kill between the two steps leaves a file that no record claims,
    // which the next start removes, never a record of a file that is gone.
    bool existed = index_.find(cityId) != nullptr;
    // The package path is taken while the record is still in the index.
    auto package = index_.packageFile(cityId);
    if (existed && !index_.update([&] { index_.erase(cityId); })) {
        keepUnremoved(cityId);
        return false;
    }
    // The map is told only when a file was actually removed.
    if (package && OfflineIndex::removePackage(*package)) {
        notifyPackageChanged(cityId);
    }
    // If the removed city was the active download, its slot is now free and the next waiting city
    // starts.
    downloadNext();
    // Answers whether a record existed, even when it had no package file.
    return existed;
}

void OfflineStore::keepUnremoved(int cityId) {
    // Its package stays as the saved record says; a download asked to stop stays stopped.
    OfflineRecord* record = index_.find(cityId);
    if (record->status == Status::Waiting || record->status == Status::Downloading) {
        record->status = Status::Failed;
    }
    report(OfflineReport::Changed, cityId);
    // Moves the queue on, since remove may already have freed the slot of this city's download.
    downloadNext();
}

void OfflineStore::checkCatalogue() {
    std::weak_ptr<OfflineStore*> self = self_;
    // No handle is kept for this request, so remove and the destructor do not cancel it; only the
    // weak self keeps it from reaching a destroyed store.
    client_.send(http::Request::get(settings_.packagesUrl, {}), [self](http::Result result) {
        if (auto alive = self.lock()) {
            (*alive)->catalogueArrived(result);
        }
    });
}

void OfflineStore::checkCatalogueOnce() {
    // std::exchange sets the flag and answers its old value, so only the first call sends a
    // request, even when that request then fails.
    if (!std::exchange(catalogueChecked_, true)) {
        checkCatalogue();
    }
}

void OfflineStore::catalogueArrived(const http::Result& result) {
    const http::Response* response = result.response();
    if (!response || response->status != 200) {
        return;
    }
    // A body that BoundedJson rejects becomes null, fails the is_object test below and is ignored
    // like any other malformed catalogue.
    auto document = foundation::BoundedJson::parse(response->body).value_or(nullptr);
    auto packages = document.is_object() ? document.value("packages", nlohmann::json()) : nullptr;
    if (!packages.is_array()) {
        return;
    }
    // Entries without an integer id and version are skipped one by one; the rest overwrite what
    // earlier catalogues offered, and ids missing from this catalogue keep their earlier versions.
    for (const auto& package : packages) {
        if (package.is_object() && package.value("id", nlohmann::json()).is_number_integer() &&
            package.value("version", nlohmann::json()).is_number_integer()) {
            offeredVersions_[package["id"].get<int>()] = package["version"].get<int>();
        }
    }
    markUpdates();
}

void OfflineStore::markUpdates() {
    // The marks are collected first so that all of them are written in a single index update.
    std::vector<int> marked;
    for (const auto& record : index_.records()) {
        auto offered = offeredVersions_.find(record.cityId);
        if (record.status == Status::Finished && !record.update &&
            offered != offeredVersions_.end() && offered->second > record.version) {
            marked.push_back(record.cityId);
        }
    }
    // With nothing marked, no write is tried and nothing is reported.
    bool saved = marked.empty() || index_.update([&] {
        for (int cityId : marked) {
            index_.find(cityId)->update = true;
        }
    });
    // An update that is not recorded is not shown: the next catalogue offers it again.
    if (!saved) {
        return;
    }
    // Records already marked were passed over above, so a record gets NewVersion once, not on
    // every later catalogue.
    for (int cityId : marked) {
        report(OfflineReport::NewVersion, cityId);
    }
}

bool OfflineStore::scan(bool deleteFailed) {
    std::error_code error;
    // The error code keeps a missing or unreadable folder from throwing; it reports
    // NothingToImport and answers false.
    std::filesystem::directory_iterator entries(settings_.importDirectory, error);
    if (error) {
        report(OfflineReport::NothingToImport, 0);
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        // Only regular .geojson files are taken; an entry whose type cannot be read is skipped.
        if (entry.path().extension() == ".geojson" && entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    // Sorted by path, so the files are imported in the same order every time.
    std::ranges::sort(files);
    int imported = 0;
    for (const auto& file : files) {
        // importFile answers 1 or 0, so the sum counts the packages imported.
        imported += importFile(file, deleteFailed);
    }
    if (imported > 0) {
        report(OfflineReport::Imported, imported);
    } else {
        report(OfflineReport::NothingToImport, 0);
    }
    return true;
}

int OfflineStore::importFile(const std::filesystem::path& file, bool deleteFailed) {
    std::error_code error;
    auto bytes = foundation::WholeFile::read(file);
    // A file that cannot be read, is not a city file, or names a city that is not offered is
    // skipped.
    auto info = bytes ? OfflinePackageFile::inspect(*bytes) : std::nullopt;
    const OfflineCity* city = info ? cities_.city(info->cityId) : nullptr;
    // A city whose download is under way is not imported, so the import does not replace its
    // package while the download runs.
    if (!city || activeCity_ == info->cityId) {
        foundation::Log::write("map package import skipped: " + file.filename().string());
        if (deleteFailed) {
            // Skipped files are deleted only when deleteFailed asks for it.
            std::filesystem::remove(file, error);
        }
        return 0;
    }
    std::string failure;
    if (!index_.install(
            info->cityId, *bytes,
            [&] {
                // obtain creates the record when the city has none, so an import needs no earlier
                // start.
                markInstalled(index_.obtain(info->cityId, city->cityName, city->size), *info,
                              bytes->size());
            },
            failure)) {
        foundation::Log::write("map package import of " + file.filename().string() + ": " +
                               failure);
        // When the index cannot store the package, the file is kept whatever deleteFailed says.
        return 0;
    }
    // The import file goes only once the package is recorded; until then it is the only copy.
    std::filesystem::remove(file, error);
    notifyPackageChanged(info->cityId);
    return 1;
}

}  // namespace mapkit
