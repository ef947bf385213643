/*
 * Checks maptool::MapCheck on the fixture atlas and on demo station data. Load errors handed in
 * must be reported. Each station is checked against its city and against the address that reverse
 * geocoding gives. A road not joined to the rest of the network must be named. mentions looks for
 * a problem containing a piece of text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FixtureCity.h"
#include "MapCheck.h"
#include "map/CityMapLoader.h"

namespace {

using maptest::gridPoint;

bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& problem : problems) {
        if (problem.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Demo data in the service's shape, with one place of each kind of fault.
std::string writeDemoData() {
    // The file has a fixed name in the temporary folder and is overwritten on each call.
    // Coordinates are strings, as in the service's data.
    const auto path = std::filesystem::temp_directory_path() / "ondrel-map-check-demo.json";
    std::ofstream(path) << R"({"stations": [
        {"CT_NAME": "测试市", "TS_MACHINESTATIONNAME": "测试机场", "TS_STATIONADDRESS": "测试市东区南环路99号",
         "TS_STATIONLAT": "29.9995", "TS_STATIONLONG": "110.0259625"},
        {"CT_NAME": "测试市", "TS_MACHINESTATIONNAME": "测试站", "TS_STATIONADDRESS": "测试市西区北环路2号",
         "TS_STATIONLAT": "30.027479", "TS_STATIONLONG": "110.0051925"},
        {"CT_NAME": "测试市", "TS_MACHINESTATIONNAME": "远方站", "TS_STATIONADDRESS": "测试市远方",
         "TS_STATIONLAT": "31.0", "TS_STATIONLONG": "121.0"}],
      "addresses": [{"OUA_BOOKINGADDRESS": "邻市邻区邻市大道1号", "OUA_BOOKINGLAT": "30.0137",
                     "OUA_BOOKINGLONG": "110.055155"}]})";
    return path.string();
}

TEST(MapCheckTest, FindsPlacesOutOfTheirCityOrAtAnotherAddress) {
    const maptool::MapCheck check(*maptest::fixtureAtlas(), {"990200.geojson: not valid JSON"},
                                  writeDemoData());
    const auto& problems = check.problems();
    EXPECT_TRUE(mentions(problems, "990200.geojson: not valid JSON"));
    EXPECT_FALSE(mentions(problems, "测试机场")) << "at its address";
    EXPECT_TRUE(mentions(problems, "station 测试站 geocodes to 测试市西区北环路1号"));
    EXPECT_TRUE(mentions(problems, "station 远方站 lies in no city"));
    EXPECT_FALSE(mentions(problems, "邻市大道1号")) << "a common address finds its city by name";
    std::ostringstream out;
    // With the three problems found (the load error, 测试站 and 远方站), report returns 1 and counts
    // them in its text.
    EXPECT_EQ(check.report(out, false), 1);
    EXPECT_NE(out.str().find("3 problems"), std::string::npos) << out.str();
}

TEST(MapCheckTest, FindsARoadNetworkInPieces) {
    // The city is copied, so adding a road leaves the shared fixture atlas untouched.
    auto city = std::make_shared<mapkit::CityMap>(*maptest::fixtureAtlas()->cityWithId(990000));
    mapkit::Road island;
    island.name = "孤岛路";
    // Lying between rows 2 and 3, from column 0.2 to 0.6, this road stops short of both 西环路 at
    // column 0 and 人民路 at column 1.
    island.line = {gridPoint(2.5, 0.2), gridPoint(2.5, 0.6)};
    city->roads.push_back(island);
    // A fresh atlas holds only the altered city, with no land areas.
    const mapkit::MapAtlas atlas({city}, {}, 1);
    const maptool::MapCheck check(atlas, {}, writeDemoData());
    EXPECT_TRUE(mentions(check.problems(), "the road network is in 2 parts; cut off: 孤岛路"));
}

}  // namespace
