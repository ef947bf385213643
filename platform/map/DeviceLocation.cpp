/*
 * Keeps one process-wide device record behind DeviceLocation's static methods, whose empty
 * optionals mean "fall back to the environment, then to the built-in default". Position and
 * authorisation are worked out again on every read, so a changed environment variable counts at
 * the next call unless an override is set. `set` stores the override first and then hands the move
 * to LocationService, so running services react to it.
 */
#include "map/DeviceLocation.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "map/LocationService.h"

namespace mapkit {

namespace {

// Each optional stays empty until its setter runs; reset empties both again and restores the fix
// delay.
struct Device {
    std::optional<Coordinate> position;
    std::optional<AuthorizationStatus> authorization;
    double fixDelay = DeviceLocation::kDefaultFixDelay;
};

// A function-local static, built on first use, so the state lives for the whole process.
Device& device() {
    static Device d;
    return d;
}

// Exact, case-sensitive match on the environment's spelling; an unknown word gives nullopt, and
// authorization() then falls to its default.
std::optional<AuthorizationStatus> statusNamed(const char* name) {
    struct Named {
        const char* name;
        AuthorizationStatus status;
    };
    static constexpr Named kNames[] = {
        {"denied", AuthorizationStatus::Denied},
        {"restricted", AuthorizationStatus::Restricted},
        {"notDetermined", AuthorizationStatus::NotDetermined},
        {"always", AuthorizationStatus::AuthorizedAlways},
        {"whenInUse", AuthorizationStatus::AuthorizedWhenInUse},
    };
    for (const Named& named : kNames) {
        if (std::strcmp(name, named.name) == 0) {
            return named.status;
        }
    }
    return std::nullopt;
}

}  // namespace

// The order is latitude then longitude, the reverse of the map files. For example "31.2,121.4"
// reads 31.2 up to the comma and then 121.4 up to the end.
bool DeviceLocation::parse(const char* text, Coordinate& out) {
    if (!text || !*text) {
        return false;
    }
    char* end = nullptr;
    const double latitude = std::strtod(text, &end);
    // end == text means no number was read; the comma must follow the latitude directly.
    if (end == text || *end != ',') {
        return false;
    }
    const char* rest = end + 1;
    const double longitude = std::strtod(rest, &end);
    // The longitude must run to the end of the string, so a trailing space or a third field is
    // refused, as is either value out of range.
    if (end == rest || *end != '\0' || latitude < -90 || latitude > 90 || longitude < -180 ||
        longitude > 180) {
        return false;
    }
    out = {latitude, longitude};
    return true;
}

Coordinate DeviceLocation::current() {
    if (device().position) {
        return *device().position;
    }
    Coordinate fromEnvironment;
    // getenv may give null, which parse refuses; the variable is read again on each call, never
    // cached.
    if (parse(std::getenv("ONDREL_DEVICE_LOCATION"), fromEnvironment)) {
        return fromEnvironment;
    }
    return kDefault;
}

void DeviceLocation::set(Coordinate at) {
    device().position = at;
    // The position is stored before services hear of it, so a first fix delivered later through
    // current() also sees the new place.
    LocationService::deviceMovedTo(at);
}

AuthorizationStatus DeviceLocation::authorization() {
    if (device().authorization) {
        return *device().authorization;
    }
    if (const char* named = std::getenv("ONDREL_LOCATION_AUTHORIZATION")) {
        if (auto status = statusNamed(named)) {
            return *status;
        }
    }
    // Used when the variable is unset or names no known status.
    return AuthorizationStatus::AuthorizedWhenInUse;
}

void DeviceLocation::setAuthorization(AuthorizationStatus status) {
    device().authorization = status;
}

double DeviceLocation::fixDelay() {
    return device().fixDelay;
}

void DeviceLocation::setFixDelay(double seconds) {
    device().fixDelay = seconds;
}

void DeviceLocation::reset() {
    // Replacing the whole record clears both overrides; running services are not told.
    device() = Device{};
}

}  // namespace mapkit
