#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "map/OfflineMapDelegate.h"
#include "map/OfflineTypes.h"

namespace mapkit {

// A screen's handle on the offline map packages of the process (OfflineStore): the cities
// offered, the packages on the device, and their downloads. The handle's delegate hears every
// report (OfflineReport) through the main run loop, read when the report is delivered, so a
// screen that clears its delegate while it is hidden hears nothing. Downloads go on when the
// handle is gone. Main thread only.
//
//   offline_ = mapkit::OfflineMap::create(weak_from_this());   // the screen is the delegate
//   offline_->start(310000);      // then reports (0, 310000) as the per cent rises
class OfflineMap : public std::enable_shared_from_this<OfflineMap> {
  public:
    // A handle whose delegate is `delegate`. The first handle of the process also asks the
    // service whether newer versions of stored packages are offered (reports of type 4).
    static std::shared_ptr<OfflineMap> create(std::weak_ptr<OfflineMapDelegate> delegate);

    void setDelegate(std::weak_ptr<OfflineMapDelegate> delegate);

    // The cities offered, by province.
    std::vector<OfflineCity> offeredCities() const;
    // The packages on the device, in the order they were started.
    std::vector<OfflineRecord> localRecords() const;
    std::optional<OfflineRecord> localRecord(int cityId) const;

    // Starts downloading the city's package (or starts it again after a failure); false for a
    // city that is not offered. Reports (0, cityId) as it goes.
    bool start(int cityId);
    // Deletes the city's package, stopping its download; whether there was one. The shipped
    // map of the city serves again.
    bool remove(int cityId);
    // Imports the package files found in the import folder; reports (5, how many) or (1, 0).
    // Files that are no package stay, unless `deleteFailed`. False when the folder cannot be read.
    bool scan(bool deleteFailed);

    // Hands a report to the delegate of this moment; the store calls it.
    void deliver(int type, int state);

  private:
    explicit OfflineMap(std::weak_ptr<OfflineMapDelegate> delegate);

    std::weak_ptr<OfflineMapDelegate> delegate_;
};

}  // namespace mapkit
