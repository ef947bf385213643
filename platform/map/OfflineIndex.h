#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "map/OfflineTypes.h"

namespace mapkit {

// The records of the packages on the device, in the order they were first started, kept in
// "index.json" of the package folder and rewritten whole (atomically) after each change that
// must survive the process.
class OfflineIndex {
  public:
    // Reads the index of `folder`. A download that was under way when the process ended is
    // read as failed, keeping its per cent, so that a tap starts it again.
    explicit OfflineIndex(std::filesystem::path folder);

    const std::vector<OfflineRecord>& records() const { return records_; }
    OfflineRecord* find(int cityId);
    const OfflineRecord* find(int cityId) const;
    // The record of the city, made (waiting, 0 %) when there is none.
    OfflineRecord& obtain(int cityId, const std::string& cityName, int size);
    bool erase(int cityId);

    // Writes the index; false (logged) when it cannot.
    bool save() const;

    const std::filesystem::path& folder() const { return folder_; }
    // Where the package of the city is stored.
    std::filesystem::path packageFile(int cityId) const;
    // Stores the city's package whole (atomically); false (logged) when it cannot.
    bool writePackage(int cityId, std::string_view bytes) const;

  private:
    void load();

    std::filesystem::path folder_;
    std::vector<OfflineRecord> records_;
};

}  // namespace mapkit
