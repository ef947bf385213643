/*
 * Tests driving routes on the fixture city through MapEngine::route, the RoadGraph built from the
 * city, and RouteDuration. Expected distances are sums of distanceMetres along the intended path,
 * rounded with lround. Expected durations divide each leg by its road class's speed, so a route
 * over a different road fails. It also checks errors for ends outside a city or in two cities, the
 * zero-length route, the graph's groups and nodes, and that reused search buffers do not change a
 * later route.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FixtureCity.h"
#include "map/CityEngine.h"
#include "map/MapEngine.h"
#include "map/RoadGraph.h"

namespace {

using mapkit::Coordinate;
using mapkit::distanceMetres;
using mapkit::MapEngine;
using mapkit::SearchError;
using maptest::gridPoint;

// Speeds in metres per second: km/h divided by 3.6, so the expressway is 60 / 3.6 ≈ 16.67 m/s.
constexpr double kExpressway = 60 / 3.6;
constexpr double kPrimary = 35 / 3.6;
constexpr double kSecondary = 25 / 3.6;
constexpr double kLocal = 18 / 3.6;
// The speed the tests expect on the access leg from an end off the road to the road.
constexpr double kWalk = 15 / 3.6;

mapkit::DrivingRoute routeBetween(Coordinate from, Coordinate to) {
    auto answer = MapEngine::route(*maptest::fixtureAtlas(), {from, to});
    EXPECT_EQ(answer.error, SearchError::None);
    EXPECT_EQ(answer.result.routes.size(), 1u);
    // Answers an empty route when none came, so the checks after the call fail instead of indexing
    // past the end.
    return answer.result.routes.empty() ? mapkit::DrivingRoute{} : answer.result.routes[0];
}

bool passesThrough(const mapkit::DrivingRoute& route, Coordinate point) {
    for (const Coordinate& p : route.path) {
        // A path point within 1 m of the given point counts as passing through it.
        if (distanceMetres(p, point) < 1) {
            return true;
        }
    }
    return false;
}

TEST(RoutePlannerTest, TakesTheElevatedRoadBetweenItsRampsAndCountsExactMetresAndSeconds) {
    const Coordinate from = gridPoint(0, 0);
    const Coordinate middle = gridPoint(1.5, 1.5);
    const Coordinate to = gridPoint(3, 3);
    const auto route = routeBetween(from, to);
    // The expected route runs through gridPoint(1.5, 1.5), and its whole length is timed at
    // expressway speed.
    const double metres = distanceMetres(from, middle) + distanceMetres(middle, to);
    EXPECT_EQ(route.distance, std::lround(metres));
    EXPECT_EQ(route.duration.totalSeconds(), std::lround(metres / kExpressway));
    EXPECT_TRUE(passesThrough(route, middle));
    EXPECT_EQ(route.path.front(), from);
    EXPECT_EQ(route.path.back(), to);
}

TEST(RoutePlannerTest, DoesNotLeaveTheGroundWhereAnElevatedRoadOnlyPassesOver) {
    // 飞虹高架 passes right above the grid points (1,1) and (2,2) without a ramp: the route
    // between them stays on the ground, by 人民路 and 解放路 (secondary), the fastest pair.
    const auto route = routeBetween(gridPoint(1, 1), gridPoint(2, 2));
    // Two legs through grid point (2, 1), both timed at secondary speed.
    const double metres = distanceMetres(gridPoint(1, 1), gridPoint(2, 1)) +
                          distanceMetres(gridPoint(2, 1), gridPoint(2, 2));
    EXPECT_EQ(route.distance, std::lround(metres));
    EXPECT_EQ(route.duration.totalSeconds(), std::lround(metres / kSecondary));
    EXPECT_TRUE(passesThrough(route, gridPoint(2, 1)));
}

TEST(RoutePlannerTest, SnapsAnEndToTheNearestGroundRoadWithAnAccessLeg) {
    // 100 m north of 南环路, halfway between columns 0 and 1; to the grid point (0, 1).
    const Coordinate foot = gridPoint(0, 0.5);
    // Only the latitude moves, so the foot of the access leg on the road lies straight south of
    // the start.
    const Coordinate from{foot.latitude + 100 / 111195.08, foot.longitude};
    const auto route = routeBetween(from, gridPoint(0, 1));
    const double leg = distanceMetres(from, foot);
    const double along = distanceMetres(foot, gridPoint(0, 1));
    EXPECT_EQ(route.distance, std::lround(leg + along));
    // The access leg is timed at walking speed and the rest at primary speed.
    EXPECT_EQ(route.duration.totalSeconds(), std::lround(leg / kWalk + along / kPrimary));
    ASSERT_GE(route.path.size(), 3u);
    EXPECT_EQ(route.path[0], from);
    // path[1] is where the start joins the road, within 0.5 m of the foot.
    EXPECT_LT(distanceMetres(route.path[1], foot), 0.5);
}

TEST(RoutePlannerTest, JoinsAStreetThatCrossesBetweenVerticesAndALaneThatStopsShort) {
    // 斜街 meets 西环路 where 西环路 has no vertex.
    const auto across = routeBetween(gridPoint(0.5, 0.5), gridPoint(0, 0));
    const Coordinate crossing = gridPoint(0.5, 0);
    EXPECT_TRUE(passesThrough(across, crossing));
    const double metres =
        distanceMetres(gridPoint(0.5, 0.5), crossing) + distanceMetres(crossing, gridPoint(0, 0));
    EXPECT_EQ(across.distance, std::lround(metres));
    // The first leg is timed at local speed and the second at primary speed.
    EXPECT_EQ(across.duration.totalSeconds(),
              std::lround(distanceMetres(gridPoint(0.5, 0.5), crossing) / kLocal +
                          distanceMetres(crossing, gridPoint(0, 0)) / kPrimary));

    // 短巷 ends about 20 m before 东环路 and is joined to it.
    const auto lane = routeBetween(gridPoint(1.5, 2.5), gridPoint(2, 3));
    // Two legs of about 500 m each, allowing 5 m.
    EXPECT_NEAR(lane.distance, 500 + 500, 5);
    EXPECT_TRUE(passesThrough(lane, gridPoint(1.5, 3)));
}

TEST(RoutePlannerTest, AnswersErrorsForEndsOutsideOrInTwoCities) {
    struct Case {
        const char* what;
        Coordinate from;
        Coordinate to;
        SearchError error;
    };
    const Case cases[] = {
        {"no destination chosen yet", gridPoint(1, 1), {0, 0}, SearchError::RouteAddressNotFound},
        {"start outside", {31, 121}, gridPoint(1, 1), SearchError::RouteAddressNotFound},
        {"two cities", gridPoint(1, 1), {30.0135, 110.06}, SearchError::ResultNotFound},
    };
    for (const Case& c : cases) {
        auto answer = MapEngine::route(*maptest::fixtureAtlas(), {c.from, c.to});
        EXPECT_EQ(answer.error, c.error) << c.what;
        EXPECT_TRUE(answer.result.routes.empty()) << c.what;
    }
}

TEST(RoutePlannerTest, ARouteToTheSamePointIsEmpty) {
    // routeBetween still expects one route with no error; only its length and time are zero.
    const auto route = routeBetween(gridPoint(1.2, 2), gridPoint(1.2, 2));
    EXPECT_EQ(route.distance, 0);
    EXPECT_EQ(route.duration.totalSeconds(), 0);
}

TEST(RoutePlannerTest, TheFixtureNetworkIsOneGroupAndHasItsJunctions) {
    const auto atlas = maptest::fixtureAtlas();
    mapkit::RoadGraph graph(*atlas->cityWithId(990000));
    EXPECT_EQ(graph.componentCount(), 1);
    // 16 grid points, the crossing of 斜街, the end of 斜街 east, its end west, the foot and end
    // of 短巷, and its west end.
    EXPECT_EQ(graph.nodeCount(), 16u + 1 + 2 + 1 + 2);
}

TEST(RoutePlannerTest, ARouteIsTheSameWhicheverRoutesCameBeforeIt) {
    // The planner keeps its search buffers between routes: an earlier search must leave
    // nothing behind that changes a later one.
    const auto first = routeBetween(gridPoint(0, 0), gridPoint(3, 3));
    const auto other = routeBetween(gridPoint(3, 0), gridPoint(0.5, 0.5));
    const auto again = routeBetween(gridPoint(0, 0), gridPoint(3, 3));
    EXPECT_EQ(again.distance, first.distance);
    EXPECT_EQ(again.duration.totalSeconds(), first.duration.totalSeconds());
    EXPECT_EQ(again.path, first.path);

    // A fresh CityEngine on a copy of the city plans with untouched buffers, so its route is the
    // reference for the one planned after others.
    const auto fresh = std::make_shared<mapkit::CityEngine>(
        std::make_shared<mapkit::CityMap>(*maptest::fixtureAtlas()->cityWithId(990000)));
    const auto alone = fresh->planner().route(gridPoint(3, 0), gridPoint(0.5, 0.5));
    EXPECT_EQ(alone.distance, other.distance);
    EXPECT_EQ(alone.duration.totalSeconds(), other.duration.totalSeconds());
    EXPECT_EQ(alone.path, other.path);
}

TEST(RoutePlannerTest, TheEstimateDividesByTheFastestRoadTheNetworkHolds) {
    const auto& grid = *maptest::fixtureAtlas()->cityWithId(990000);
    // With expressways present, the fastest speed is 60 km/h, about 16.67 m/s.
    EXPECT_DOUBLE_EQ(mapkit::RoadGraph(grid).fastestSpeed(), kExpressway);
    // Without its expressways the fixture city's fastest road is a primary one.
    mapkit::CityMap ground = grid;
    // Removing every expressway leaves primary roads as the fastest, at 35 km/h.
    std::erase_if(ground.roads, [](const mapkit::Road& road) {
        return road.roadClass == mapkit::RoadClass::Expressway;
    });
    EXPECT_DOUBLE_EQ(mapkit::RoadGraph(ground).fastestSpeed(), kPrimary);
}

TEST(RouteDurationTest, SplitsSecondsIntoDaysHoursMinutesAndSeconds) {
    struct Case {
        long seconds;
        mapkit::RouteDuration expected;
    };
    // 617 = 10 × 60 + 17, and 90061 = 86400 + 3600 + 60 + 1 gives one of each unit. A negative
    // count gives all zeros.
    const Case cases[] = {{0, {0, 0, 0, 0}},
                          {617, {0, 0, 10, 17}},
                          {90061, {1, 1, 1, 1}},
                          {86399, {0, 23, 59, 59}},
                          {-5, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        const auto d = mapkit::RouteDuration::fromSeconds(c.seconds);
        EXPECT_EQ(d.days, c.expected.days) << c.seconds;
        EXPECT_EQ(d.hours, c.expected.hours) << c.seconds;
        EXPECT_EQ(d.minutes, c.expected.minutes) << c.seconds;
        EXPECT_EQ(d.seconds, c.expected.seconds) << c.seconds;
    }
}

}  // namespace
