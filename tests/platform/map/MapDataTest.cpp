/*
 * Tests the process-wide atlas that MapData loads from a folder of city files. It covers lookup by
 * point, name and id, the list of load errors, and the non-blocking ready(). It also checks that
 * installCity() makes a new generation instead of changing an atlas already handed out. Each test
 * calls setDirectory() before reading current(), and the fixture resets MapData after every test
 * so the next directory is loaded afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "map/CityMapLoader.h"
#include "map/MapData.h"

namespace {

using mapkit::MapData;

class MapDataTest : public ::testing::Test {
  protected:
    // Without this reset, the atlas and load errors from one test's folder would still be answered
    // in the next test.
    void TearDown() override { MapData::reset(); }
};

TEST_F(MapDataTest, LoadsEveryCityOfTheFolderAndFindsThemByPointNameAndId) {
    MapData::setDirectory(ONDREL_MAP_FIXTURE_DIR);
    auto atlas = MapData::current();
    ASSERT_EQ(atlas->cities().size(), 2u);
    EXPECT_TRUE(MapData::loadErrors().empty());

    const mapkit::CityMap* grid = atlas->cityWithId(990000);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(atlas->cityAt({30.01, 110.01}), grid);
    EXPECT_EQ(atlas->cityAt({30.01, 110.04})->name, "邻市");
    // {0, 0} lies in neither fixture city, so cityAt answers null rather than the nearest city.
    EXPECT_EQ(atlas->cityAt({0, 0}), nullptr);
    EXPECT_EQ(atlas->cityNamed("测试市"), grid);
    EXPECT_EQ(atlas->cityNamed("测试"), grid) << "the city suffix is optional";
    // The bare suffix on its own matches no city, and neither does the empty name below.
    EXPECT_EQ(atlas->cityNamed("市"), nullptr);
    EXPECT_EQ(atlas->cityNamed(""), nullptr);
    // A second current() answers the same shared pointer, so the folder is read only once.
    EXPECT_EQ(MapData::current(), atlas) << "loaded once";
}

TEST_F(MapDataTest, ReadyStartsTheLoadWithoutWaitingAndThenAnswersTheLoadedAtlas) {
    MapData::setDirectory(ONDREL_MAP_FIXTURE_DIR);
    // ready() does not wait for the load, so the comparison below is made only when it already had
    // an answer.
    const auto early = MapData::ready();  // null while the load runs, unless it was quick
    const auto loaded = MapData::current();
    ASSERT_NE(loaded, nullptr);
    if (early) {
        EXPECT_EQ(early, loaded) << "the load that ready() started is the one current() waited for";
    }
    EXPECT_EQ(MapData::ready(), loaded);
    EXPECT_EQ(loaded->cities().size(), 2u);
}

TEST_F(MapDataTest, LeavesOutAFaultyFileAndSaysWhy) {
    const auto folder = std::filesystem::temp_directory_path() / "ondrel-map-data-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "cities");
    std::filesystem::copy_file(
        std::filesystem::path(ONDREL_MAP_FIXTURE_DIR) / "cities/990000.geojson",
        folder / "cities/990000.geojson");
    // The JSON is cut off, so this file is left out with a reason naming it, while the copied city
    // still loads.
    std::ofstream(folder / "cities/123456.geojson") << "{\"type\":\"FeatureCollection\"";

    MapData::setDirectory(folder);
    EXPECT_EQ(MapData::current()->cities().size(), 1u);
    ASSERT_EQ(MapData::loadErrors().size(), 1u);
    EXPECT_EQ(MapData::loadErrors()[0], "123456.geojson: not valid JSON");
    std::filesystem::remove_all(folder);
}

TEST_F(MapDataTest, AnInstalledCityReplacesTheOneOfItsIdInANewGeneration) {
    MapData::setDirectory(ONDREL_MAP_FIXTURE_DIR);
    auto before = MapData::current();
    // A copy of the loaded city, so the installed one differs only in its version.
    auto newer = std::make_shared<mapkit::CityMap>(*before->cityWithId(990000));
    newer->version = 9;
    MapData::installCity(newer);

    auto after = MapData::current();
    EXPECT_GT(after->generation(), before->generation());
    EXPECT_EQ(after->cities().size(), 2u);
    EXPECT_EQ(after->cityWithId(990000)->version, 9);
    // `before` still points at the first atlas, and the fixture city's version in it is 3.
    EXPECT_EQ(before->cityWithId(990000)->version, 3) << "the old atlas stays as it was";
}

TEST_F(MapDataTest, AnEmptyFolderGivesAnEmptyAtlasAndAReason) {
    const auto folder = std::filesystem::temp_directory_path() / "ondrel-map-empty-test";
    std::filesystem::create_directories(folder);
    MapData::setDirectory(folder);
    EXPECT_TRUE(MapData::current()->cities().empty());
    ASSERT_EQ(MapData::loadErrors().size(), 1u);
    // An empty folder still gives an atlas, with no cities and one error whose text holds "no
    // city".
    EXPECT_NE(MapData::loadErrors()[0].find("no city"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
