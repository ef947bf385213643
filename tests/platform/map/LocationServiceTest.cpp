/*
 * Drives LocationService on the main run loop's virtual clock and checks when fixes reach a
 * delegate. The first fix comes 0.5 s after start, and later ones only past the distance filter.
 * None arrive after stop, without authorisation, or once the service is released. The tests also
 * check where DeviceLocation takes its position from. The run loop, device location, service
 * settings and both environment variables are process-wide, so the fixture resets them before and
 * after every test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/RunLoop.h"
#include "map/DeviceLocation.h"
#include "map/LocationService.h"

namespace {

using mapkit::AuthorizationStatus;
using mapkit::Coordinate;
using mapkit::DeviceLocation;
using mapkit::LocationService;

struct Listener : mapkit::LocationServiceDelegate {
    std::vector<mapkit::UserLocation> fixes;
    void didUpdateUserLocation(LocationService&, const mapkit::UserLocation& location) override {
        fixes.push_back(location);
    }
};

// A point `metres` north of another.
Coordinate north(Coordinate from, double metres) {
    // 111195.08 metres make one degree of latitude; only the latitude moves.
    return {from.latitude + metres / 111195.08, from.longitude};
}

class LocationServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        foundation::RunLoop::main().reset();
        // With the virtual clock, time passes only through advance, so the 0.5 s delay can be
        // checked to a tenth of a second.
        foundation::RunLoop::main().useVirtualClock();
        DeviceLocation::reset();
        LocationService::resetSettings();
        // Both variables feed the position and the authorisation, so a value left by another test
        // would change what these tests see.
        unsetenv("ONDREL_DEVICE_LOCATION");
        unsetenv("ONDREL_LOCATION_AUTHORIZATION");
        listener_ = std::make_shared<Listener>();
    }
    void TearDown() override {
        DeviceLocation::reset();
        LocationService::resetSettings();
        unsetenv("ONDREL_DEVICE_LOCATION");
        unsetenv("ONDREL_LOCATION_AUTHORIZATION");
        foundation::RunLoop::main().reset();
    }

    std::shared_ptr<LocationService> started() {
        auto service = LocationService::create();
        // The delegate is set before start, so no fix can come before the listener is in place.
        service->setDelegate(listener_);
        service->start();
        return service;
    }

    std::shared_ptr<Listener> listener_;
};

TEST_F(LocationServiceTest, TheFirstFixComesHalfASecondAfterStartWithTheSetAccuracy) {
    LocationService::setDesiredAccuracy(100);
    auto service = started();
    foundation::RunLoop::main().advance(0.4);
    EXPECT_TRUE(listener_->fixes.empty());
    foundation::RunLoop::main().advance(0.1);
    ASSERT_EQ(listener_->fixes.size(), 1u);
    EXPECT_EQ(listener_->fixes[0].coordinate, DeviceLocation::kDefault);
    EXPECT_DOUBLE_EQ(listener_->fixes[0].horizontalAccuracy, 100);
    // The timestamp is the virtual clock's time, 0.5 s after a start at zero.
    EXPECT_DOUBLE_EQ(listener_->fixes[0].timestamp, 0.5);

    LocationService::setDesiredAccuracy(mapkit::kAccuracyBest);
    auto best = LocationService::create();
    auto other = std::make_shared<Listener>();
    best->setDelegate(other);
    best->start();
    foundation::RunLoop::main().advance(0.5);
    ASSERT_EQ(other->fixes.size(), 1u);
    // kAccuracyBest is reported as 5 m.
    EXPECT_DOUBLE_EQ(other->fixes[0].horizontalAccuracy, 5);
}

TEST_F(LocationServiceTest, LaterMovesPassTheDistanceFilterFromTheLastFix) {
    LocationService::setDistanceFilter(101);
    auto service = started();
    foundation::RunLoop::main().advance(0.5);
    const Coordinate start = DeviceLocation::kDefault;

    // 100 m is below the 101 m filter, so no fix is delivered.
    DeviceLocation::set(north(start, 100));
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(listener_->fixes.size(), 1u) << "100 m is within the filter";

    DeviceLocation::set(north(start, 102));
    EXPECT_EQ(listener_->fixes.size(), 1u) << "delivered on the run loop, not inside set";
    foundation::RunLoop::main().runUntilIdle();
    ASSERT_EQ(listener_->fixes.size(), 2u);
    EXPECT_EQ(listener_->fixes[1].coordinate, north(start, 102));

    DeviceLocation::set(north(start, 150));  // 48 m from the last fix
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(listener_->fixes.size(), 2u);
}

TEST_F(LocationServiceTest, StoppingDropsAFixNotYetDeliveredAndStartingAgainGivesANewFirstFix) {
    auto service = started();
    // Stopping at 0.3 s, before the first fix is due, means that fix never arrives, even a second
    // later.
    foundation::RunLoop::main().advance(0.3);
    service->stop();
    foundation::RunLoop::main().advance(1);
    EXPECT_TRUE(listener_->fixes.empty());
    EXPECT_FALSE(service->isRunning());

    // A restart waits the full 0.5 s again for a new first fix.
    service->start();
    foundation::RunLoop::main().advance(0.5);
    ASSERT_EQ(listener_->fixes.size(), 1u);
    DeviceLocation::set(north(DeviceLocation::kDefault, 500));
    service->stop();
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(listener_->fixes.size(), 1u) << "a move posted before stop is dropped";
}

TEST_F(LocationServiceTest, NothingIsDeliveredWithoutAuthorisation) {
    struct Case {
        const char* environment;
        AuthorizationStatus status;
    };
    // Each of these environment values maps to a status that withholds fixes, though the service
    // still reports itself running.
    const Case cases[] = {{"denied", AuthorizationStatus::Denied},
                          {"restricted", AuthorizationStatus::Restricted},
                          {"notDetermined", AuthorizationStatus::NotDetermined}};
    for (const Case& c : cases) {
        setenv("ONDREL_LOCATION_AUTHORIZATION", c.environment, 1);
        EXPECT_EQ(LocationService::authorizationStatus(), c.status) << c.environment;
        auto service = started();
        EXPECT_TRUE(service->isRunning());
        foundation::RunLoop::main().advance(1);
        DeviceLocation::set(north(DeviceLocation::kDefault, 1000));
        foundation::RunLoop::main().runUntilIdle();
        EXPECT_TRUE(listener_->fixes.empty()) << c.environment;
        // Stopping each service keeps anything still queued from reaching the shared listener in a
        // later case.
        service->stop();
    }
    // An unrecognised value falls back to AuthorizedWhenInUse.
    setenv("ONDREL_LOCATION_AUTHORIZATION", "nonsense", 1);
    EXPECT_EQ(LocationService::authorizationStatus(), AuthorizationStatus::AuthorizedWhenInUse);
    DeviceLocation::setAuthorization(AuthorizationStatus::Denied);
    EXPECT_EQ(LocationService::authorizationStatus(), AuthorizationStatus::Denied)
        << "a setting wins over the environment";
}

TEST_F(LocationServiceTest, ThePositionComesFromASettingElseTheEnvironmentElseTheDefault) {
    EXPECT_EQ(DeviceLocation::current(), DeviceLocation::kDefault);
    setenv("ONDREL_DEVICE_LOCATION", "39.9087,116.3975", 1);
    EXPECT_EQ(DeviceLocation::current(), (Coordinate{39.9087, 116.3975}));
    // A missing longitude, an empty longitude, text, trailing characters, latitude above 90,
    // longitude above 180 and an empty value all fall back to the default.
    for (const char* bad : {"39.9", "39.9,", "abc,116", "39.9,116.4x", "91,116", "39,181", ""}) {
        setenv("ONDREL_DEVICE_LOCATION", bad, 1);
        EXPECT_EQ(DeviceLocation::current(), DeviceLocation::kDefault) << bad;
    }
    // A set position wins over the environment, which still holds the last bad value.
    DeviceLocation::set({23.1064, 113.3245});
    EXPECT_EQ(DeviceLocation::current(), (Coordinate{23.1064, 113.3245}));

    auto service = started();
    foundation::RunLoop::main().advance(0.5);
    ASSERT_EQ(listener_->fixes.size(), 1u);
    EXPECT_EQ(listener_->fixes[0].coordinate, (Coordinate{23.1064, 113.3245}));
}

TEST_F(LocationServiceTest, AServiceReleasedByItsOwnerStopsDelivering) {
    auto service = started();
    // Dropping the test's reference releases the service; afterwards neither the first fix nor a
    // later move reaches the listener.
    service.reset();
    foundation::RunLoop::main().advance(1);
    DeviceLocation::set(north(DeviceLocation::kDefault, 1000));
    foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(listener_->fixes.empty());
}

}  // namespace
