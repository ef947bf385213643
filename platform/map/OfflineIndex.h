#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/OfflineTypes.h"

namespace mapkit {

// The records of the packages on the device, in the order they were first started, kept in
// "index.json" of the package folder and rewritten whole (atomically) after each change that
// must survive the process. The index never claims more than the folder holds, and a package in
// use is never replaced before the index names its successor:
// - each record names its package's file, and a new package of the city goes to a file of its
//   own ("<cityId>.geojson" for the first, "<cityId>.<n>.geojson" for the n-th that replaced
//   one), written whole before the index names it; the file it replaces goes only after that;
// - a record is dropped before its file.
// A kill at any step thus leaves the index naming a whole file, the old one or the new one, and
// at most a file that no record names, which the store's next start removes.
class OfflineIndex {
  public:
    // The index as its file holds it, for a reader beside the store (the map's loading thread):
    // nothing on disk is changed. A download that was under way when its process ended is read
    // as failed, keeping its per cent.
    static OfflineIndex read(std::filesystem::path folder);
    // The store's own index, read at its start and made to agree with the folder, which a kill
    // or a hand may have changed: a record whose package is missing or of another size has none
    // (a finished one is failed at 0 % and can be downloaded again), and the files that no
    // record names are removed, as are the leftovers of writes broken off.
    static OfflineIndex open(std::filesystem::path folder);

    const std::vector<OfflineRecord>& records() const { return records_; }
    OfflineRecord* find(int cityId);
    const OfflineRecord* find(int cityId) const;
    // The record of the city, made (waiting, 0 %) when there is none.
    OfflineRecord& obtain(int cityId, const std::string& cityName, int size);
    bool erase(int cityId);

    // Writes the index; false (logged) when it cannot.
    bool save() const;
    // Makes `change` to the records and writes them; when they cannot be written, the records
    // are put back as they were and the answer is false, so that nothing claims to be saved
    // that is not. References to records do not survive a failure.
    template <class Change>
    bool update(Change&& change) {
        std::vector<OfflineRecord> records = records_;
        std::map<int, int> generations = generations_;
        std::forward<Change>(change)();
        if (save()) {
            return true;
        }
        records_ = std::move(records);
        generations_ = std::move(generations);
        return false;
    }

    // Stores `bytes` as the city's package: written whole to a file of its own, then recorded
    // with `change` (which leaves the city's record holding the package's version), and only
    // then is the package it replaces removed. False, with the reason in `failure`, when the
    // package cannot be written or the records cannot be saved: the package in use and the
    // records are then as they were.
    bool install(int cityId, std::string_view bytes, const std::function<void()>& change,
                 std::string& failure);

    const std::filesystem::path& folder() const { return folder_; }
    // The file that the city's record names as its package; nothing when it has none.
    std::optional<std::filesystem::path> packageFile(int cityId) const;
    // The same, when the file is there as the record says: the package the map can read.
    std::optional<std::filesystem::path> installedPackage(int cityId) const;
    // Removes a package file; whether it was there.
    static bool removePackage(const std::filesystem::path& file);

  private:
    explicit OfflineIndex(std::filesystem::path folder);

    void load();
    void reconcile();
    // Whether the record names a package that is in the folder with the size the record gives.
    bool packageMatches(const OfflineRecord& record) const;
    void removeUnclaimedPackages() const;
    std::filesystem::path fileOf(int cityId, int generation) const;

    std::filesystem::path folder_;
    std::vector<OfflineRecord> records_;
    // The generation of the file of each record's package, for the records that have one.
    std::map<int, int> generations_;
};

}  // namespace mapkit
