#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FixtureCity.h"
#include "map/MapEngine.h"
#include "map/PlaceIndex.h"
#include "map/SearchText.h"

namespace {

using mapkit::CitySearchOption;
using mapkit::MapEngine;
using mapkit::SearchError;
using maptest::gridPoint;

const mapkit::Coordinate kInGrid = gridPoint(1, 1);
const mapkit::Coordinate kInNeighbour{30.0135, 110.06};

std::vector<std::string> namesFound(const std::string& keyword,
                                    std::optional<std::string> city = "测试市",
                                    mapkit::Coordinate device = kInGrid, int capacity = 50) {
    CitySearchOption option;
    option.keyword = keyword;
    option.city = std::move(city);
    option.pageCapacity = capacity;
    auto answer = MapEngine::searchPlaces(*maptest::fixtureAtlas(), option, device);
    std::vector<std::string> names;
    for (const auto& place : answer.result.places) {
        names.push_back(place.name);
    }
    return names;
}

TEST(PlaceSearchEngineTest, RanksByHowTheNameMatchesThenByClass) {
    // Every name that starts with the keyword, airport and station first, the city last.
    EXPECT_EQ(namesFound("测试"), (std::vector<std::string>{"测试机场", "测试站", "测试市人民政府",
                                                            "测试大厦", "测试市"}));
    // A name that starts with the keyword goes before one that only holds it.
    EXPECT_EQ(namesFound("机场"), (std::vector<std::string>{"机场宾馆", "测试机场"}));
    EXPECT_EQ(namesFound("测试机场").front(), "测试机场");
    // The keyword's characters in order, with others between them.
    EXPECT_EQ(namesFound("测试政府"), (std::vector<std::string>{"测试市人民政府"}));
    // A road is found in each district it runs through.
    EXPECT_EQ(namesFound("南环路"),
              (std::vector<std::string>{"南环路", "南环路", "测试机场", "机场宾馆"}))
        << "then the places whose address holds it";
}

TEST(PlaceSearchEngineTest, FindsChineseNamesByPinyinAndInitials) {
    struct Case {
        const char* keyword;
        const char* first;
    };
    const Case cases[] = {
        {"ceshijichang", "测试机场"},
        {"jichang", "测试机场"},    // from a syllable inside the name; the airport before the hotel
        {"CeShiZhan", "测试站"},    // case does not matter
        {"ce shi zhan", "测试站"},  // nor spaces
        {"ＣＥＳＨＩＺＨＡＮ", "测试站"},  // nor full-width letters
        {"csjc", "测试机场"},              // initials
        {"renminlu", "人民路"},
    };
    for (const Case& c : cases) {
        const auto names = namesFound(c.keyword);
        ASSERT_FALSE(names.empty()) << c.keyword;
        EXPECT_EQ(names.front(), c.first) << c.keyword;
    }
    EXPECT_EQ(namesFound("jichang"), (std::vector<std::string>{"测试机场", "机场宾馆"}));
    EXPECT_TRUE(namesFound("jic x").empty());
}

TEST(PlaceSearchEngineTest, ReadsNamesAsTheCityFileStoresThem) {
    // The file's reading wins over the transliterator's, and a name it leaves out is
    // transliterated.
    mapkit::CityMap city = *maptest::fixtureAtlas()->cityWithId(990000);
    city.pinyin = {{"测试机场", "fei ji chang"}};
    const mapkit::PlaceIndex index(city);
    auto firstFound = [&](const std::string& keyword) {
        std::vector<mapkit::PlaceIndex::Match> matches;
        index.match(keyword, matches);
        return matches.empty() ? std::string() : matches.front().entry->place.name;
    };
    EXPECT_EQ(firstFound("feijichang"), "测试机场");
    EXPECT_EQ(firstFound("fjc"), "测试机场");
    EXPECT_EQ(firstFound("ceshijichang"), "");
    EXPECT_EQ(firstFound("ceshizhan"), "测试站");
}

TEST(PlaceSearchEngineTest, FindsNamesUnderEveryReadingOfTheirCharacters) {
    // The readings as the shipped files store them, which are not always the place's own; the
    // last names have none stored and are transliterated.
    mapkit::CityMap city;
    city.cityId = 990900;
    city.name = "读音市";
    city.pinyin = {{"东方新天地", "dong fang xin tian de"},
                   {"闵行区", "min xing qu"},
                   {"首都机场路", "shou dou ji chang lu"},
                   {"黄埔大道", "huang bu da dao"},
                   {"番禺路", "fan yu lu"},
                   {"什刹海", "shen sha hai"},
                   {"大栅栏", "da zha lan"},
                   {"上海音乐厅", "shang hai yin le ting"},
                   {"798艺术区", "798 yi shu qu"}};
    for (const char* name :
         {"东方新天地", "闵行区", "首都机场路", "黄埔大道", "番禺路", "什刹海", "大栅栏",
          "上海音乐厅", "798艺术区", "中国银行", "重庆南路", "乐山大佛", "长宁区"}) {
        mapkit::Poi poi;
        poi.name = name;
        city.pois.push_back(poi);
    }
    const mapkit::PlaceIndex index(city);

    struct Case {
        const char* keyword;
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"xintiandi", "东方新天地", true},
        {"xintiande", "东方新天地", true},  // the stored reading still counts
        {"tiandi", "东方新天地", true},
        {"xintiand", "东方新天地", true},  // ending inside the syllable that has two readings
        {"xtd", "东方新天地", true},
        {"xintiandu", "东方新天地", false},
        {"xindi", "东方新天地", false},  // a syllable left out
        {"minhang", "闵行区", true},
        {"minhangqu", "闵行区", true},
        {"mhq", "闵行区", true},
        {"hangmin", "闵行区", false},
        {"shoudujichang", "首都机场路", true},
        {"huangpu", "黄埔大道", true},
        {"hpdd", "黄埔大道", true},
        {"panyulu", "番禺路", true},
        {"pyl", "番禺路", true},
        {"shichahai", "什刹海", true},  // two characters read otherwise, next to each other
        {"sch", "什刹海", true},
        {"dashilan", "大栅栏", true},
        {"dazhalan", "大栅栏", true},
        {"yinyueting", "上海音乐厅", true},
        {"shyyt", "上海音乐厅", true},
        {"798yishu", "798艺术区", true},  // a number is a syllable of its own
        {"yinhang", "中国银行", true},
        {"zgyh", "中国银行", true},
        {"chongqing", "重庆南路", true},
        {"cqnl", "重庆南路", true},
        {"leshandafo", "乐山大佛", true},
        {"lsdf", "乐山大佛", true},
        {"changning", "长宁区", true},
        {"cnq", "长宁区", true},
        {"changningx", "长宁区", false},
    };
    for (const Case& c : cases) {
        const std::string keyword = mapkit::SearchText::normalize(c.keyword);
        std::vector<mapkit::PlaceIndex::Match> matches;
        index.match(keyword, matches);
        const bool found = std::any_of(matches.begin(), matches.end(), [&](const auto& match) {
            return match.entry->place.name == c.name;
        });
        EXPECT_EQ(found, c.found) << c.keyword << " in " << c.name;
    }
}

TEST(PlaceSearchEngineTest, SearchesTheNamedCityWithOrWithoutItsSuffixOrEveryCity) {
    EXPECT_EQ(namesFound("邻市广场", "邻市"), (std::vector<std::string>{"邻市广场"}));
    EXPECT_TRUE(namesFound("邻市广场", "测试").empty());
    EXPECT_EQ(namesFound("测试站", "测试"), (std::vector<std::string>{"测试站"}));
    // Without a city the device's city comes first.
    EXPECT_EQ(namesFound("市", std::nullopt, kInGrid).front(), "测试市人民政府");
    EXPECT_EQ(namesFound("市", std::nullopt, kInNeighbour).front(), "邻市广场");
    EXPECT_EQ(namesFound("邻市广场", std::string()), (std::vector<std::string>{"邻市广场"}))
        << "an empty city is no city";

    CitySearchOption option;
    option.keyword = "测试站";
    option.city = "火星市";
    auto answer = MapEngine::searchPlaces(*maptest::fixtureAtlas(), option, kInGrid);
    EXPECT_EQ(answer.error, SearchError::ResultNotFound);
    EXPECT_TRUE(answer.result.places.empty());
}

TEST(PlaceSearchEngineTest, AnswersPagesAndPlacesWithTheirCityAndAddress) {
    const auto all = namesFound("路");
    ASSERT_GE(all.size(), 7u);
    CitySearchOption option;
    option.keyword = "路";
    option.city = "测试市";
    option.pageCapacity = 3;
    option.pageIndex = 1;
    auto page = MapEngine::searchPlaces(*maptest::fixtureAtlas(), option, kInGrid);
    EXPECT_EQ(page.error, SearchError::None);
    EXPECT_EQ(page.result.totalCount, static_cast<int>(all.size()));
    EXPECT_EQ(page.result.pageCount, static_cast<int>((all.size() + 2) / 3));
    EXPECT_EQ(page.result.pageIndex, 1);
    ASSERT_EQ(page.result.places.size(), 3u);
    EXPECT_EQ(page.result.places[0].name, all[3]);

    option.pageIndex = page.result.pageCount;
    auto past = MapEngine::searchPlaces(*maptest::fixtureAtlas(), option, kInGrid);
    EXPECT_EQ(past.error, SearchError::ResultNotFound);
    EXPECT_TRUE(past.result.places.empty());

    option.pageIndex = 0;
    option.keyword = "测试机场";
    auto airport = MapEngine::searchPlaces(*maptest::fixtureAtlas(), option, kInGrid);
    ASSERT_EQ(airport.error, SearchError::None);
    const auto& place = airport.result.places.front();
    EXPECT_EQ(place.address, "南环路99号");
    EXPECT_EQ(place.city, "测试市");
    EXPECT_EQ(place.district, "东区");
    EXPECT_NEAR(place.location.latitude, 30.0 - 0.0005, 1e-9);
}

TEST(PlaceSearchEngineTest, NothingMatchingIsNotFound) {
    for (const char* keyword : {"火星", "zzzz", "   "}) {
        CitySearchOption option;
        option.keyword = keyword;
        auto answer = MapEngine::searchPlaces(*maptest::fixtureAtlas(), option, kInGrid);
        EXPECT_EQ(answer.error, SearchError::ResultNotFound) << keyword;
        EXPECT_EQ(answer.result.totalCount, 0) << keyword;
    }
}

TEST(SearchTextTest, FoldsFormsAndSpellsPinyinBySyllable) {
    EXPECT_EQ(mapkit::SearchText::normalize("ＡＢＣ　虹桥·站"), "abc虹桥站");
    const auto pinyin = mapkit::SearchText::pinyinOf("上海浦东国际机场");
    EXPECT_EQ(pinyin.full, "shanghaipudongguojijichang");
    EXPECT_EQ(pinyin.initials, "shpdgjjc");
    EXPECT_EQ(pinyin.syllableStarts, (std::vector<std::size_t>{0, 5, 8, 10, 14, 17, 19, 21}));
    // A number is a syllable of its own.
    EXPECT_EQ(mapkit::SearchText::pinyinOf("世纪大道100号").initials, "sjdd1h");
    // Names are read as names: 长宁 is "changning".
    EXPECT_EQ(mapkit::SearchText::pinyinOf("长宁区").full, "changningqu");
    // The map files store the transliterator's reading as it is; read back, it gives the same
    // pinyin as transliterating.
    EXPECT_EQ(mapkit::SearchText::syllablesOf("世纪大道100号"), "shi ji da dao100 hao");
    const auto stored =
        mapkit::SearchText::pinyinFromSyllables("shang hai pu dong guo ji ji chang");
    EXPECT_EQ(stored.full, pinyin.full);
    EXPECT_EQ(stored.syllableStarts, pinyin.syllableStarts);
}

}  // namespace
