#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "map/OfflineTypes.h"

namespace mapkit {

// The records of the packages on the device, in the order they were first started, kept in
// "index.json" of the package folder and rewritten whole (atomically) after each change that
// must survive the process. The index never claims more than the folder holds: a package file
// is written before the record that claims it, and a record is dropped before its file.
class OfflineIndex {
  public:
    // Reads the index of `folder`, the index's own folder. A download that was under way when
    // the process ended is read as failed, keeping its per cent, so that a tap starts it again.
    // The records are then checked against the files, which a kill or a hand may have changed:
    // a record whose package is missing or of another size has none (a finished one is failed
    // at 0 % and can be downloaded again), and files that no record claims are removed.
    explicit OfflineIndex(std::filesystem::path folder);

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
        std::vector<OfflineRecord> before = records_;
        std::forward<Change>(change)();
        if (save()) {
            return true;
        }
        records_ = std::move(before);
        return false;
    }

    const std::filesystem::path& folder() const { return folder_; }
    // Where the package of the city is stored.
    std::filesystem::path packageFile(int cityId) const;
    // Stores the city's package whole (atomically); false (logged) when it cannot.
    bool writePackage(int cityId, std::string_view bytes) const;
    // Removes the city's package; whether it was there.
    bool removePackage(int cityId) const;

  private:
    void load();
    void reconcile();
    // Whether the record's package is in the folder with the size the record gives.
    bool packageMatches(const OfflineRecord& record) const;
    void removeUnclaimedPackages() const;

    std::filesystem::path folder_;
    std::vector<OfflineRecord> records_;
};

}  // namespace mapkit
