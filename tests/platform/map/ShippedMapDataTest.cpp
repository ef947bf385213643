/*
 * Checks the map data the application ships: the Beijing, Shanghai and Guangzhou city files are
 * loaded once into a shared atlas, and every test reads that same atlas. The tests cover city
 * names and centres, the whole-data MapCheck, the stored pinyin readings, a driving route,
 * searches in Chinese and pinyin, and a reverse geocode. Searches go through MapEngine with a
 * CitySearchOption. Each answer is read from its `error` and `result` fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "MapCheck.h"
#include "PinyinTable.h"
#include "map/CityEngine.h"
#include "map/CityMapLoader.h"
#include "map/DeviceLocation.h"
#include "map/MapEngine.h"
#include "map/PlaceSearch.h"
#include "map/SearchText.h"

namespace {

using mapkit::MapEngine;
using mapkit::SearchError;

// The map data the application ships, loaded once for these tests.
const mapkit::MapAtlas& shippedAtlas() {
    // The function-local static is built once, on first call, and shared by every test. A file
    // that fails to load is reported through EXPECT_TRUE and then left out, so the atlas may hold
    // fewer than three cities; the size check in the first test catches that.
    static const std::shared_ptr<const mapkit::MapAtlas> atlas = [] {
        std::vector<std::shared_ptr<const mapkit::CityMap>> cities;
        const auto folder = std::filesystem::path(ONDREL_MAP_SHIPPED_DIR) / "cities";
        for (const char* file : {"110000.geojson", "310000.geojson", "440100.geojson"}) {
            auto result = mapkit::CityMapLoader::loadFile(folder / file);
            EXPECT_TRUE(result.city) << file << ": " << result.error;
            if (result.city) {
                cities.push_back(std::move(result.city));
            }
        }
        // The atlas gets only the loaded cities and an empty list of land areas.
        return std::make_shared<const mapkit::MapAtlas>(std::move(cities),
                                                        std::vector<mapkit::LandArea>{}, 1);
    }();
    return *atlas;
}

TEST(ShippedMapDataTest, EachCityIsItsFileSpeltAsTheServiceSpellsIt) {
    const auto& atlas = shippedAtlas();
    ASSERT_EQ(atlas.cities().size(), 3u);
    for (const auto& [id, name] :
         {std::pair{110000, "北京市"}, {310000, "上海市"}, {440100, "广州市"}}) {
        const mapkit::CityMap* city = atlas.cityWithId(id);
        ASSERT_NE(city, nullptr) << id;
        EXPECT_EQ(city->name, name);
        // Looking a city up by its own centre must give back that same city, so each centre lies
        // inside its own city's area.
        EXPECT_EQ(atlas.cityAt(city->center), city) << name << " holds its own centre";
    }
}

TEST(ShippedMapDataTest, EveryNetworkIsWholeAndEveryServicePlaceIsInItsCityAtItsAddress) {
    // MapCheck gathers its problems into a list. The empty check gives one overall result, and the
    // loop below reports each problem as its own failure so that all of them are shown.
    const maptool::MapCheck check(shippedAtlas(), {}, ONDREL_DEMO_DATA);
    EXPECT_TRUE(check.problems().empty());
    for (const auto& problem : check.problems()) {
        ADD_FAILURE() << problem;
    }
}

TEST(ShippedMapDataTest, EveryFileStoresTheReadingOfEachNameItIndexes) {
    // Loading the map transliterates nothing, so the files must carry every reading, and the
    // readings must be the transliterator's (the data tool writes them; a stale file fails here).
    for (const auto& city : shippedAtlas().cities()) {
        // Every name that PinyinTable treats as searchable must have a stored reading equal to
        // SearchText::syllablesOf. ASSERT stops at the first missing reading.
        for (const auto& name : maptool::PinyinTable::searchableNames(*city)) {
            const auto stored = city->pinyin.find(name);
            ASSERT_NE(stored, city->pinyin.end())
                << city->name << ": " << name << " has no stored reading; run ondrel-map pinyin";
            EXPECT_EQ(stored->second, mapkit::SearchText::syllablesOf(name)) << name;
        }
    }
}

TEST(ShippedMapDataTest, PeoplesSquareToPudongAirportIsARealisticDrive) {
    const auto& atlas = shippedAtlas();
    mapkit::CitySearchOption option;
    option.city = "上海市";
    option.keyword = "人民广场";
    // at(0) throws if the search finds nothing, and gtest reports the thrown exception as a
    // failure. The first result's location becomes the start of the route.
    const auto square = MapEngine::searchPlaces(atlas, option, {}).result.places.at(0).location;
    option.keyword = "上海浦东国际机场";
    const auto airport = MapEngine::searchPlaces(atlas, option, {}).result.places.at(0).location;
    const auto answer = MapEngine::route(atlas, {square, airport});
    ASSERT_EQ(answer.error, SearchError::None);
    const auto& route = answer.result.routes.at(0);
    // Accepted bounds: a distance of 40000 to 55000, and a duration of 40 to 70 minutes measured
    // in seconds.
    EXPECT_GE(route.distance, 40000);
    EXPECT_LE(route.distance, 55000);
    EXPECT_GE(route.duration.totalSeconds(), 40 * 60);
    EXPECT_LE(route.duration.totalSeconds(), 70 * 60);
}

TEST(ShippedMapDataTest, APersonFindsPudongAirportInChineseOrPinyin) {
    // Three keywords times two city choices, one with a city and one with none, make six searches.
    // Each must rank the airport first with the same city and address.
    for (const char* keyword : {"浦东机场", "pudong", "PuDong"}) {
        for (const auto& city :
             {std::optional<std::string>("上海市"), std::optional<std::string>()}) {
            mapkit::CitySearchOption option;
            option.keyword = keyword;
            option.city = city;
            const auto answer =
                MapEngine::searchPlaces(shippedAtlas(), option, mapkit::DeviceLocation::kDefault);
            ASSERT_EQ(answer.error, SearchError::None) << keyword;
            EXPECT_EQ(answer.result.places.at(0).name, "上海浦东国际机场") << keyword;
            EXPECT_EQ(answer.result.places.at(0).city, "上海市") << keyword;
            EXPECT_EQ(answer.result.places.at(0).address, "启航路900号") << keyword;
        }
    }
}

TEST(ShippedMapDataTest, APersonFindsPlacesByTheReadingsTheirNamesHave) {
    // Names whose stored reading is not the place's own for some character.
    const std::pair<const char*, const char*> cases[] = {
        {"xintiandi", "新天地"},       {"minhangqu", "闵行区"},      {"shoudu", "北京首都国际机场"},
        {"panyu", "番禺区"},           {"huangpuqu", "黄埔区"},      {"shichahai", "什刹海"},
        {"dashilan", "大栅栏"},        {"yinyueting", "上海音乐厅"}, {"huangpinanlu", "黄陂南路"},
        {"yuancunzhan", "员村站"},     {"quzhuangzhan", "区庄站"},   {"yufosi", "玉佛寺"},
        {"lizhiwanchong", "荔枝湾涌"}, {"xintiande", "新天地"},
    };
    for (const auto& [keyword, name] : cases) {
        const std::string wanted = name;
        mapkit::CitySearchOption option;
        option.keyword = keyword;
        // The largest page is asked for, so the wanted place only needs to appear somewhere among
        // the results, not first.
        option.pageCapacity = mapkit::PlaceSearch::kMaxPageCapacity;
        const auto answer =
            MapEngine::searchPlaces(shippedAtlas(), option, mapkit::DeviceLocation::kDefault);
        const auto& places = answer.result.places;
        EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                                [&](const auto& place) { return place.name == wanted; }))
            << keyword << " finds " << wanted;
    }
}

TEST(ShippedMapDataTest, TheDefaultDevicePositionIsTheServicesFirstCommonAddress) {
    // The default device location must resolve to one fixed address in Shanghai's 黄浦区.
    const auto answer = MapEngine::reverseGeocode(shippedAtlas(), mapkit::DeviceLocation::kDefault);
    ASSERT_EQ(answer.error, SearchError::None);
    EXPECT_EQ(answer.result.address, "上海市黄浦区人民大道200号");
    EXPECT_EQ(answer.result.addressDetail.city, "上海市");
    EXPECT_EQ(answer.result.addressDetail.district, "黄浦区");
}

}  // namespace
