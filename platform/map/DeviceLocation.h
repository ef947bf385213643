#pragma once

#include "map/Geo.h"

namespace mapkit {

enum class AuthorizationStatus {
    NotDetermined,
    Restricted,
    Denied,
    AuthorizedAlways,
    AuthorizedWhenInUse
};

// The device itself, as the location service sees it: where it is and whether the person lets
// the application know. Process-wide; main thread.
//
// The position is, first to last: the one `set` (tests, the flow command setLocation), else
// $ONDREL_DEVICE_LOCATION ("31.230416,121.473701"), else 人民广场 in 上海市. The authorisation is
// the one `setAuthorization` set, else $ONDREL_LOCATION_AUTHORIZATION ("denied", "restricted",
// "notDetermined", "always" or "whenInUse"), else whenInUse.
//
//   mapkit::DeviceLocation::set({31.1443, 121.8083});   // running services get a fix if it moved
class DeviceLocation {
  public:
    DeviceLocation() = delete;

    static constexpr Coordinate kDefault{31.230416, 121.473701};
    // How long a started location service takes for its first fix.
    static constexpr double kDefaultFixDelay = 0.5;

    static Coordinate current();
    // Moves the device: each running location service whose last fix lies at least its
    // distance filter away gets a new fix on the next turn of the run loop.
    static void set(Coordinate at);

    static AuthorizationStatus authorization();
    static void setAuthorization(AuthorizationStatus status);

    static double fixDelay();
    static void setFixDelay(double seconds);

    // Back to the environment's position and authorisation and the default fix delay.
    static void reset();

    // Reads "lat,lon" as the environment variable gives it; false for anything else.
    static bool parse(const char* text, Coordinate& out);
};

}  // namespace mapkit
