#pragma once

#include <cstdint>
#include <memory>

#include "foundation/RunLoop.h"
#include "map/DeviceLocation.h"

namespace mapkit {

class LocationService;

// The best accuracy the service can be asked for; a fix then claims 5 m.
inline constexpr double kAccuracyBest = -1;

struct UserLocation {
    Coordinate coordinate;
    double horizontalAccuracy = 0;  // metres
    double timestamp = 0;           // the main run loop's clock
};

class LocationServiceDelegate {
  public:
    virtual ~LocationServiceDelegate() = default;
    virtual void didUpdateUserLocation(LocationService& service, const UserLocation& location) = 0;
};

// The device's position while it runs: a first fix shortly after `start`, then a fix each time
// the device moves at least the distance filter from the last one. Accuracy and distance filter
// are settings of the service as a whole, read by each service when it starts. When the person
// has not authorised it, a started service delivers nothing. Fixes reach the delegate on the
// main run loop; `stop` drops a fix not yet delivered.
//
//   mapkit::LocationService::setDesiredAccuracy(100);
//   mapkit::LocationService::setDistanceFilter(101);
//   auto location = mapkit::LocationService::create();
//   location->setDelegate(weak_from_this());            // a LocationServiceDelegate
//   location->start();                                  // didUpdateUserLocation after 0.5 s
//   if (mapkit::LocationService::authorizationStatus() == mapkit::AuthorizationStatus::Denied) ...
class LocationService : public std::enable_shared_from_this<LocationService> {
  public:
    static void setDesiredAccuracy(double metres);
    static double desiredAccuracy();
    static void setDistanceFilter(double metres);  // 0 or less: every move
    static double distanceFilter();
    static AuthorizationStatus authorizationStatus();

    static std::shared_ptr<LocationService> create();
    ~LocationService();

    void setDelegate(std::weak_ptr<LocationServiceDelegate> delegate);
    void start();
    void stop();
    bool isRunning() const { return running_; }

    // Back to the default settings (between tests).
    static void resetSettings();

  private:
    friend class DeviceLocation;
    LocationService() = default;

    // Tells every running service that the device moved.
    static void deviceMovedTo(Coordinate at);
    void deviceMoved(Coordinate at);
    void deliver(Coordinate at);
    static bool authorized();

    std::weak_ptr<LocationServiceDelegate> delegate_;
    bool running_ = false;
    bool hasFix_ = false;
    Coordinate lastFix_;
    double accuracy_ = 0;
    double filter_ = 0;
    // Bumped by stop, so a fix scheduled before it is dropped.
    std::uint64_t session_ = 0;
    std::shared_ptr<foundation::Timer> firstFix_;
};

}  // namespace mapkit
