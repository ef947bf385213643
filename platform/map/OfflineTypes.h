#pragma once

#include <string>
#include <vector>

namespace mapkit {

// An entry of the list of cities offered for offline use: a city, whose package can be
// downloaded, or a province grouping its cities (its size is the sum of theirs).
struct OfflineCity {
    static constexpr int kProvince = 1;
    static constexpr int kCity = 2;

    int cityId = 0;
    std::string cityName;
    // Bytes of the package (of all the children's packages for a province).
    int size = 0;
    int cityType = kCity;
    std::vector<OfflineCity> children;
};

// A package on the device, downloaded, being downloaded or broken off.
struct OfflineRecord {
    enum class Status { Waiting, Downloading, Finished, Failed };

    int cityId = 0;
    std::string cityName;
    int size = 0;
    // Per cent downloaded, 0 to 100; 100 only once the package is verified and stored.
    int ratio = 0;
    // A newer version of the package is offered than the one on the device.
    bool update = false;
    // The version of the package on the device (0 while none is).
    int version = 0;
    Status status = Status::Waiting;
};

// The reports an OfflineMap sends its delegate, as (type, state).
namespace OfflineReport {
// A package record changed (queued, per cent, finished, failed); state = the city id.
inline constexpr int Changed = 0;
// A scan found nothing to import; state = 0.
inline constexpr int NothingToImport = 1;
// A newer version of a package on the device is offered; state = the city id.
inline constexpr int NewVersion = 4;
// A scan imported packages; state = how many.
inline constexpr int Imported = 5;
}  // namespace OfflineReport

}  // namespace mapkit
