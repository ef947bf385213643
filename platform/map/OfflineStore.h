#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/HttpClient.h"
#include "map/OfflineCityList.h"
#include "map/OfflineIndex.h"

namespace mapkit {

class OfflineMap;

// The offline map packages of the process: the cities offered, the packages on the device and
// their downloads. One store serves every OfflineMap handle, so a download goes on when the
// screen that started it is gone. Packages come from the stand-in service's web port over HTTP,
// one at a time in the order they were started, and replace nothing until they are verified,
// written whole and recorded: the package of a city being updated serves until then, and still
// serves when its update fails. Main thread only.
class OfflineStore {
  public:
    struct Settings {
        // The shipped map data: its city files and "offline.json".
        std::filesystem::path mapDirectory;
        // Where packages and their index are kept.
        std::filesystem::path storeDirectory;
        // Where a scan looks for package files to import.
        std::filesystem::path importDirectory;
        // The catalogue's address; a package is this followed by its city id.
        std::string packagesUrl;
    };
    // A stored package, for the map to read.
    struct Installed {
        std::filesystem::path file;
        int version = 0;
    };

    // From the environment: ONDREL_MAP_DATA (else the source tree's resources/map),
    // data folder/map/offline, ONDREL_MAP_IMPORT (else documents folder/MapPackages) and
    // ONDREL_MAP_PACKAGES_URL (else the stand-in's default web port).
    static Settings defaultSettings();

    // The process's store, made with the default settings at first use.
    static OfflineStore& shared();
    // Drops the shared store, cancelling its download; the next use reads the environment anew.
    static void resetForTesting();

    explicit OfflineStore(Settings settings);
    ~OfflineStore();
    OfflineStore(const OfflineStore&) = delete;
    OfflineStore& operator=(const OfflineStore&) = delete;

    const std::vector<OfflineCity>& offeredCities() const { return cities_.cities(); }
    const std::vector<OfflineRecord>& records() const { return index_.records(); }
    std::optional<OfflineRecord> record(int cityId) const;
    std::optional<Installed> installed(int cityId) const;

    // Queues the city's download; false for a city that is not offered, or when the index
    // cannot be written. A package already complete and current, or one already queued, is left
    // as it is.
    bool start(int cityId);
    // Stops the city's download and deletes its package and record; whether there was one.
    // When the index cannot be written, the record and its package stay (the download stopped)
    // and the answer is false.
    bool remove(int cityId);
    // Imports every valid package file of the import folder; false when it cannot be read.
    bool scan(bool deleteFailed);
    // Asks the service for its versions; packages with a newer one are marked for update. A
    // failure changes nothing.
    void checkCatalogue();
    // The same, the first time it is called in the store's life only.
    void checkCatalogueOnce();

    // Reports reach the handle's delegate through the main run loop while the handle lives.
    void attach(const std::weak_ptr<OfflineMap>& handle);

  private:
    void report(int type, int state);
    void downloadNext();
    void progressed(int cityId, std::int64_t received, std::int64_t expected);
    void downloaded(int cityId, const http::Result& result);
    bool install(int cityId, const std::string& bytes, std::string& failure);
    void markInstalled(OfflineRecord& record, const OfflinePackageInfo& info, std::size_t size);
    // The record could not be removed from the index: it stays, its download stopped.
    void keepUnremoved(int cityId);
    void fail(int cityId, const std::string& reason);
    void catalogueArrived(const http::Result& result);
    void markUpdates();
    int importFile(const std::filesystem::path& file, bool deleteFailed);
    // The map reads the city anew: its newer file may have changed.
    static void notifyPackageChanged(int cityId);

    Settings settings_;
    OfflineCityList cities_;
    OfflineIndex index_;
    http::HttpClient client_;
    // The download under way: its city and request.
    int activeCity_ = 0;
    http::RequestHandle activeRequest_;
    // The versions the service offers, from the last catalogue.
    std::map<int, int> offeredVersions_;
    bool catalogueChecked_ = false;
    std::vector<std::weak_ptr<OfflineMap>> handles_;
    // Lets queued work notice that the store is gone.
    std::shared_ptr<OfflineStore*> self_;
};

}  // namespace mapkit
