/*
 * Checks reverse geocoding against the fixture atlas. The cases run from the address of a nearby
 * place, to a house number on a road, to a nearby place or the bare district, to a point in no
 * city. addressAt also expects no error for every point it is given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FixtureCity.h"
#include "map/MapEngine.h"

namespace {

using mapkit::Coordinate;
using mapkit::MapEngine;
using mapkit::SearchError;
using maptest::gridPoint;

mapkit::ReverseGeocodeResult addressAt(Coordinate point) {
    auto answer = MapEngine::reverseGeocode(*maptest::fixtureAtlas(), point);
    EXPECT_EQ(answer.error, SearchError::None);
    return answer.result;
}

TEST(AddressIndexTest, APlaceWithin50MetresGivesItsStreetAddress) {
    // 测试市人民政府 stands 0.0002 degrees north-east of the grid point (1, 1).
    const Coordinate hall = gridPoint(1, 1);
    // The query is 0.0002 degrees north of the hall itself, about 22 m, which is inside the 50 m
    // radius.
    const auto result = addressAt({hall.latitude + 0.0004, hall.longitude + 0.0002});
    EXPECT_EQ(result.address, "测试市西区人民路1号");
    EXPECT_EQ(result.addressDetail.province, "测试省");
    EXPECT_EQ(result.addressDetail.city, "测试市");
    EXPECT_EQ(result.addressDetail.district, "西区");
    EXPECT_EQ(result.addressDetail.streetName, "人民路");
    EXPECT_EQ(result.addressDetail.streetNumber, "1号");
}

TEST(AddressIndexTest, ANamedRoadWithin250MetresGivesAHouseNumberBySideAndDistance) {
    // 建设路 runs from west to east along row 1; left of it is north.
    const Coordinate foot = gridPoint(1, 0.33);
    const double along = mapkit::distanceMetres(gridPoint(1, 0), foot);
    // House numbers go in pairs per 25 m from the road's west end. If `along` were 330 m, floor
    // gives 13 and pair 26, so the north side gets 27 and the south side 28.
    const long pair = 2 * static_cast<long>(std::floor(along / 25));
    struct Case {
        const char* side;
        double northMetres;
        long number;
    };
    const Case cases[] = {{"north, the left", 60, pair + 1}, {"south, the right", -60, pair + 2}};
    for (const Case& c : cases) {
        // Dividing by 111195.08 turns metres into degrees of latitude, moving the point 60 m
        // straight north or south of the road.
        const auto result = addressAt({foot.latitude + c.northMetres / 111195.08, foot.longitude});
        EXPECT_EQ(result.address, "测试市西区建设路" + std::to_string(c.number) + "号") << c.side;
        EXPECT_EQ(result.addressDetail.streetName, "建设路") << c.side;
    }
}

TEST(AddressIndexTest, FarFromRoadsANearbyPlaceOrElseTheDistrictNamesThePoint) {
    // 330 m north of 邻市大道, its only road, and 310 m from 邻市广场.
    EXPECT_EQ(addressAt({30.0165, 110.0552}).address, "邻市邻区邻市广场附近");
    // The far corner of 邻市: nothing within a kilometre.
    const auto corner = addressAt({29.9965, 110.0746});
    // Only the district is found, so the address is city plus district and the street stays empty.
    EXPECT_EQ(corner.address, "邻市邻区");
    EXPECT_EQ(corner.addressDetail.streetName, "");
}

TEST(AddressIndexTest, APointOutsideEveryCityIsNotFound) {
    // The point {0, 0} lies in no city, so the error is set and the address is left empty.
    auto answer = MapEngine::reverseGeocode(*maptest::fixtureAtlas(), {0, 0});
    EXPECT_EQ(answer.error, SearchError::ResultNotFound);
    EXPECT_EQ(answer.result.address, "");
}

}  // namespace
