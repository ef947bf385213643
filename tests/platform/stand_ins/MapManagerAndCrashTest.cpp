/*
 * Checks that MapManager and CrashReporter record their starts in static state, which
 * resetForTesting clears.
 */
#include <gtest/gtest.h>

#include "crash/CrashReporter.h"
#include "map/MapManager.h"

namespace {

TEST(MapManagerTest, StartsWithAKeyUnlessMadeToRefuse) {
    mapkit::MapManager::resetForTesting();
    mapkit::MapManager accepted;
    EXPECT_TRUE(accepted.start("key"));
    mapkit::MapManager::setRefusesStart(true);
    mapkit::MapManager refused;
    EXPECT_FALSE(refused.start("key"));
    EXPECT_FALSE(refused.isStarted());
    // Both attempts are recorded, including the refused one.
    EXPECT_EQ(mapkit::MapManager::startedKeys().size(), 2u);
    // The state is reset again so the refusal does not carry into later tests, since no fixture
    // does it.
    mapkit::MapManager::resetForTesting();
}

TEST(CrashReporterTest, RemembersTheIdentifierOfItsStart) {
    crash::CrashReporter::resetForTesting();
    // Before any start, no app id is held.
    EXPECT_FALSE(crash::CrashReporter::startedAppId());
    crash::CrashReporter::startWithAppId("517462391");
    EXPECT_EQ(crash::CrashReporter::startedAppId(), "517462391");
    EXPECT_EQ(crash::CrashReporter::startCount(), 1);
}

}  // namespace
