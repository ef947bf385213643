/*
 * Location services share global settings and a registry of weak pointers to the running ones.
 * start copies the settings, registers, and schedules a one-shot timer for the first fix. A device
 * move goes from DeviceLocation::set through deviceMovedTo to each running service's deviceMoved,
 * which applies the filter and posts a delivery tagged with the current session. stop bumps the
 * session, cancels the timer and unregisters, so nothing scheduled before it arrives. Everything
 * runs on the main run loop.
 */
#include "map/LocationService.h"

#include <algorithm>
#include <vector>

namespace mapkit {

namespace {

// Claimed for any negative desired accuracy, such as kAccuracyBest.
constexpr double kBestAccuracyMetres = 5;

struct Settings {
    double accuracy = kAccuracyBest;
    double filter = 0;
};

Settings& settings() {
    static Settings s;
    return s;
}

// The services that run, so a move of the device reaches them. Weak: a service's owner decides
// its life.
std::vector<std::weak_ptr<LocationService>>& running() {
    // Expired entries are pruned only when some service stops.
    static std::vector<std::weak_ptr<LocationService>> services;
    return services;
}

}  // namespace

void LocationService::setDesiredAccuracy(double metres) {
    settings().accuracy = metres;
}

double LocationService::desiredAccuracy() {
    return settings().accuracy;
}

void LocationService::setDistanceFilter(double metres) {
    settings().filter = metres;
}

double LocationService::distanceFilter() {
    return settings().filter;
}

AuthorizationStatus LocationService::authorizationStatus() {
    return DeviceLocation::authorization();
}

bool LocationService::authorized() {
    const AuthorizationStatus status = authorizationStatus();
    return status == AuthorizationStatus::AuthorizedAlways ||
           status == AuthorizationStatus::AuthorizedWhenInUse;
}

void LocationService::resetSettings() {
    settings() = Settings{};
}

std::shared_ptr<LocationService> LocationService::create() {
    return std::shared_ptr<LocationService>(new LocationService());
}

LocationService::~LocationService() {
    if (firstFix_) {
        // Cancels a pending first fix so its timer does not fire after the service is gone.
        firstFix_->invalidate();
    }
}

void LocationService::setDelegate(std::weak_ptr<LocationServiceDelegate> delegate) {
    delegate_ = std::move(delegate);
}

// A second start while running changes nothing; settings changed later reach this service only
// after stop and start.
void LocationService::start() {
    if (running_) {
        return;
    }
    running_ = true;
    hasFix_ = false;
    accuracy_ = settings().accuracy < 0 ? kBestAccuracyMetres : settings().accuracy;
    filter_ = settings().filter;
    // Registered even without authorisation, but then no first fix comes, hasFix_ stays false and
    // deviceMoved ignores every move until the service is restarted.
    running().push_back(weak_from_this());
    if (!authorized()) {
        return;
    }
    // The first fix comes whatever the filter: there is no earlier one to compare with.
    std::weak_ptr<LocationService> weak = weak_from_this();
    // One-shot timer; the closure holds only a weak pointer, so it never keeps the service alive.
    // It does not check the session, so stop must invalidate it.
    firstFix_ = foundation::RunLoop::main().scheduleTimer(
        DeviceLocation::fixDelay(), false, [weak](foundation::Timer&) {
            if (auto self = weak.lock()) {
                self->deliver(DeviceLocation::current());
            }
        });
}

void LocationService::stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    // Posted deliveries carry the old session number and are dropped when they run.
    ++session_;
    if (firstFix_) {
        firstFix_->invalidate();
        firstFix_.reset();
    }
    auto& services = running();
    // Removes this service's entry and any expired ones in the same pass.
    services.erase(std::remove_if(services.begin(), services.end(),
                                  [this](const std::weak_ptr<LocationService>& s) {
                                      auto locked = s.lock();
                                      return !locked || locked.get() == this;
                                  }),
                   services.end());
}

void LocationService::deviceMovedTo(Coordinate at) {
    // A copy: a delegate may start or stop services while they are told.
    const auto services = running();
    for (const auto& weak : services) {
        if (auto service = weak.lock()) {
            service->deviceMoved(at);
        }
    }
}

void LocationService::deviceMoved(Coordinate at) {
    // Before the first fix there is nothing to move from; the first fix reads the new position.
    if (!running_ || !hasFix_ || !authorized()) {
        return;
    }
    // Measured from the last accepted fix, not the last move: with a filter of 101 m, two 100 m
    // moves in one direction give one fix, at the second.
    if (filter_ > 0 && distanceMetres(lastFix_, at) < filter_) {
        return;
    }
    // Updated here, before the posted delivery runs, so a second move in the same turn is compared
    // with this one.
    lastFix_ = at;
    std::weak_ptr<LocationService> weak = weak_from_this();
    const std::uint64_t session = session_;
    foundation::RunLoop::main().post([weak, session, at] {
        auto self = weak.lock();
        if (self && self->session_ == session) {
            self->deliver(at);
        }
    });
}

void LocationService::deliver(Coordinate at) {
    // Drops the spent first-fix timer.
    firstFix_.reset();
    hasFix_ = true;
    lastFix_ = at;
    // Without a delegate the fix is still recorded as the last one.
    if (auto delegate = delegate_.lock()) {
        UserLocation location;
        location.coordinate = at;
        location.horizontalAccuracy = accuracy_;
        // The time of delivery on the run loop, not the time of the move.
        location.timestamp = foundation::RunLoop::main().now();
        delegate->didUpdateUserLocation(*this, location);
    }
}

}  // namespace mapkit
