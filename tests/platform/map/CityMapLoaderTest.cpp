/*
 * Checks CityMapLoader on documents built in memory. The cases are a full city with each layer,
 * stored pinyin readings, a table of faulty documents, a land file and a path that cannot be read.
 * Each faulty document must fail with a given piece of text in its error. cityDocument wraps the
 * given features in a FeatureCollection with an "ondrel" header, so each case spells out only the
 * features or header it is about.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "map/CityMapLoader.h"

namespace {

using mapkit::CityMapLoader;

// A small city document; `features` is spliced in so each case states only what it is about.
std::string cityDocument(const std::string& features, const std::string& header = "") {
    // An empty `header` selects the default, so a caller that passes "" explicitly, as the
    // unknown-layer case does, still gets a valid header.
    const std::string ondrel = header.empty()
                                   ? R"({"format":1,"cityId":990000,"name":"测试市","version":2,)"
                                     R"("center":[110.0,30.0]})"
                                   : header;
    // The features are spliced in verbatim, so callers write the commas between them themselves.
    return R"({"type":"FeatureCollection","ondrel":)" + ondrel + R"(,"features":[)" + features +
           "]}";
}

// One district polygon: an outer ring from 110,30 to 110.02,30.02 and a small hole. Each ring is
// written with five positions whose last repeats the first, and positions are longitude first.
const std::string kDistrict =
    R"({"type":"Feature","properties":{"layer":"district","name":"西区","label":[110.01,30.01]},)"
    R"("geometry":{"type":"Polygon","coordinates":[[[110,30],[110.02,30],[110.02,30.02],)"
    R"([110,30.02],[110,30]],[[110.005,30.005],[110.006,30.005],[110.006,30.006],)"
    R"([110.005,30.006],[110.005,30.005]]]}})";

TEST(CityMapLoaderTest, ReadsEveryLayerOfACityFile) {
    const std::string features =
        kDistrict +
        R"(,{"type":"Feature","properties":{"layer":"road","class":"expressway","name":"高架",)"
        R"("level":1},"geometry":{"type":"LineString","coordinates":[[110.001,30.001],)"
        R"([110.019,30.019]]}})"
        R"(,{"type":"Feature","properties":{"layer":"road","class":"local"},)"
        R"("geometry":{"type":"LineString","coordinates":[[110.001,30.002],[110.01,30.002]]}})"
        R"(,{"type":"Feature","properties":{"layer":"water","class":"river","name":"清河",)"
        R"("width":80},"geometry":{"type":"LineString","coordinates":[[110,30.01],[110.02,30.01]]}})"
        R"(,{"type":"Feature","properties":{"layer":"water","class":"lake","name":"镜湖"},)"
        R"("geometry":{"type":"MultiPolygon","coordinates":[[[[110.001,30.001],[110.002,30.001],)"
        R"([110.002,30.002],[110.001,30.001]]]]}})"
        R"(,{"type":"Feature","properties":{"layer":"place","class":"airport","name":"测试机场",)"
        R"("address":"南环路99号"},"geometry":{"type":"Point","coordinates":[110.015,30.003]}})"
        R"(,{"type":"Feature","properties":{"layer":"place","class":"other","name":"城外"},)"
        R"("geometry":{"type":"Point","coordinates":[111,31]}})";
    auto result = CityMapLoader::parse(cityDocument(features));
    ASSERT_TRUE(result.city) << result.error;
    const mapkit::CityMap& city = *result.city;
    EXPECT_EQ(city.cityId, 990000);
    EXPECT_EQ(city.name, "测试市");
    // The header has no province, so the loader uses the city's name.
    EXPECT_EQ(city.province, "测试市") << "a municipality is its own province";
    EXPECT_EQ(city.version, 2);

    ASSERT_EQ(city.districts.size(), 1u);
    EXPECT_EQ(city.districts[0].area[0].rings.size(), 2u);
    // Five written positions become four once the repeated closing one is dropped.
    EXPECT_EQ(city.districts[0].area[0].rings[0].size(), 4u) << "the closing point is dropped";
    EXPECT_TRUE(city.contains({30.01, 110.01}));
    // 30.0055, 110.0055 falls inside the hole, and 30.03 lies north of the outer ring. Coordinate
    // takes latitude first, unlike the file.
    EXPECT_FALSE(city.contains({30.0055, 110.0055})) << "a hole is outside";
    EXPECT_FALSE(city.contains({30.03, 110.01}));

    ASSERT_EQ(city.roads.size(), 2u);
    EXPECT_EQ(city.roads[0].roadClass, mapkit::RoadClass::Expressway);
    // "level":1 gives Elevated; the local road has no level and comes back as Ground.
    EXPECT_EQ(city.roads[0].level, mapkit::RoadLevel::Elevated);
    EXPECT_EQ(city.roads[1].level, mapkit::RoadLevel::Ground);
    // The file wrote this position as [110.019,30.019], so the second number becomes the latitude.
    EXPECT_DOUBLE_EQ(city.roads[0].line[1].latitude, 30.019);

    ASSERT_EQ(city.waters.size(), 2u);
    EXPECT_DOUBLE_EQ(city.waters[0].width, 80);
    EXPECT_EQ(city.waters[1].waterClass, mapkit::WaterClass::Lake);
    // The lake's MultiPolygon holds one polygon, so it gives one area.
    EXPECT_EQ(city.waters[1].area.size(), 1u);

    ASSERT_EQ(city.pois.size(), 2u);
    EXPECT_EQ(city.pois[0].poiClass, mapkit::PoiClass::Airport);
    // Both places are kept. The airport at 110.015,30.003 falls within 西区, while the place at
    // 111,31 lies outside the district and gets an empty district.
    EXPECT_EQ(city.pois[0].district, "西区") << "the district is found from the outlines";
    EXPECT_EQ(city.pois[1].district, "");
    EXPECT_TRUE(city.pinyin.empty()) << "a file without readings leaves them to the search";
}

TEST(CityMapLoaderTest, ReadsTheStoredReadingsOfNames) {
    const std::string header = R"({"format":1,"cityId":990000,"name":"测试市","version":2,)"
                               R"("center":[110.0,30.0],"pinyin":{"测试市":"ce shi shi",)"
                               R"("西区":"xi qu"}})";
    // This header carries a "pinyin" object mapping names to readings, which the loader stores as
    // a map.
    auto result = CityMapLoader::parse(cityDocument(kDistrict, header));
    ASSERT_TRUE(result.city) << result.error;
    EXPECT_EQ(result.city->pinyin, (std::unordered_map<std::string, std::string>{
                                       {"测试市", "ce shi shi"}, {"西区", "xi qu"}}));
}

TEST(CityMapLoaderTest, RefusesFaultyFilesNamingTheFault) {
    // `road` leaves the properties object open, so each case adds its own class and closing brace
    // before the geometry.
    const std::string road = R"({"type":"Feature","properties":{"layer":"road",)";
    const std::string line =
        R"("geometry":{"type":"LineString","coordinates":[[110,30],[110.1,30]]}})";
    struct Case {
        const char* what;
        std::string document;
        const char* expected;
    };
    // Each case names the fault and a piece of text its error must contain. For the unknown layer
    // the district is feature 0, so the second feature is reported as feature 1; `line.substr(0)`
    // is simply a whole copy of `line`. The last four cases put the fault in the geometry: a point
    // for a road, latitude 95, a single position, and a text coordinate.
    const Case cases[] = {
        {"not JSON", "{\"type\":", "not valid JSON"},
        // A downloaded package nested this deep would overflow the stack once its values are
        // copied; it is refused as it is read.
        {"nested too deep", std::string(100000, '[') + std::string(100000, ']'), "not valid JSON"},
        {"not a collection", R"({"type":"Feature"})", "FeatureCollection"},
        {"readings not an object",
         cityDocument(kDistrict, R"({"format":1,"cityId":1,"name":"x","version":1,)"
                                 R"("center":[0,0],"pinyin":["x"]})"),
         "\"pinyin\" is not an object"},
        {"a reading not a text",
         cityDocument(kDistrict, R"({"format":1,"cityId":1,"name":"x","version":1,)"
                                 R"("center":[0,0],"pinyin":{"x":1}})"),
         "the pinyin of x is not a text"},
        {"no header", R"({"type":"FeatureCollection","features":[]})", "\"ondrel\""},
        {"a later format",
         cityDocument(kDistrict,
                      R"({"format":2,"cityId":1,"name":"x","version":1,"center":[0,0]})"),
         "unsupported format 2"},
        {"no district", cityDocument(""), "at least one district"},
        {"unknown layer",
         cityDocument(
             kDistrict + R"(,{"type":"Feature","properties":{"layer":"sky"},)" + line.substr(0),
             ""),
         "feature 1: unknown layer"},
        {"unknown road class", cityDocument(kDistrict + "," + road + R"("class":"lane"},)" + line),
         "unknown class \"lane\""},
        {"bad level",
         cityDocument(kDistrict + "," + road + R"("class":"local","level":2},)" + line), "level"},
        {"river without width",
         cityDocument(kDistrict +
                      R"(,{"type":"Feature","properties":{"layer":"water","class":"river"},)" +
                      line),
         "\"width\""},
        {"road as a point",
         cityDocument(kDistrict + "," + road +
                      R"("class":"local"},"geometry":{"type":"Point","coordinates":[110,30]}})"),
         "does not fit"},
        {"latitude out of range",
         cityDocument(
             kDistrict + "," + road +
             R"("class":"local"},"geometry":{"type":"LineString","coordinates":[[110,30],[110,95]]}})"),
         "outside the earth"},
        {"one-point road",
         cityDocument(
             kDistrict + "," + road +
             R"("class":"local"},"geometry":{"type":"LineString","coordinates":[[110,30]]}})"),
         "too few positions"},
        {"text where a number belongs",
         cityDocument(
             kDistrict + "," + road +
             R"("class":"local"},"geometry":{"type":"LineString","coordinates":[[110,"30"],[110,30.1]]}})"),
         "not a number"},
    };
    for (const Case& c : cases) {
        auto result = CityMapLoader::parse(c.document);
        EXPECT_FALSE(result.city) << c.what;
        // Matching a substring lets an error carry more context, and the streamed message shows
        // the actual error when a case fails.
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << c.what << ": " << result.error;
    }
}

TEST(CityMapLoaderTest, ReadsLandAndRefusesOtherLayersInIt) {
    // A land file is a bare FeatureCollection with no "ondrel" header, holding land-layer
    // features.
    const std::string land =
        R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"layer":"land",)"
        R"("name":"邻省"},"geometry":{"type":"Polygon","coordinates":[[[110,30],[111,30],[111,31],)"
        R"([110,30]]]}}]})";
    auto result = CityMapLoader::parseLand(land);
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.land.size(), 1u);
    EXPECT_EQ(result.land[0].name, "邻省");
    // 30.5, 110.5 is latitude then longitude, inside the outline from 110,30 to 111,31.
    EXPECT_TRUE(result.land[0].bounds.contains({30.5, 110.5}));

    std::string wrong = land;
    // Both quoted names are six characters long, so the replacement only turns the layer into
    // road, which a land file refuses.
    wrong.replace(wrong.find("\"land\""), 6, "\"road\"");
    EXPECT_NE(CityMapLoader::parseLand(wrong).error, "");
}

TEST(CityMapLoaderTest, ReportsAFileThatCannotBeRead) {
    // A path that cannot be opened gives no city and an error containing "cannot read".
    auto result = CityMapLoader::loadFile("/nonexistent/310000.geojson");
    EXPECT_FALSE(result.city);
    EXPECT_NE(result.error.find("cannot read"), std::string::npos);
}

}  // namespace
