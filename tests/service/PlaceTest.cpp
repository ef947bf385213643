// Where the service runs: airports and stations of a city with the name filter, the enabled-city
// lists by service type, and the city id by name.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

// Drives the service's place endpoints over HTTP through the fixture's get helper and compares the
// JSON answers with the demo data. stationNames and cityNames reduce an answer array to the
// station or city names in answer order, so every table case also checks ordering. Requests the
// service should refuse are checked for a Code of 0 instead of a list. Each table case runs under
// SCOPED_TRACE so that a failure names its inputs.
class PlaceTest : public ServiceFixture {
  protected:
    // Asks GetTransferStation for one city, station type and name filter and collects
    // TS_MACHINESTATIONNAME from each element. EXPECT is used here because this helper returns a
    // value, so the caller's comparison still reports which names differ.
    std::vector<std::string> stationNames(const std::string& city, const std::string& type,
                                          const std::string& name) {
        nlohmann::json answer = get("Order/GetTransferStation",
                                    {{"ctId", city}, {"machineStationType", type}, {"name", name}})
                                    .json;
        EXPECT_TRUE(answer.is_array()) << answer.dump();
        std::vector<std::string> names;
        for (const auto& station : answer) {
            // Converting the field to std::string requires it to be a JSON string.
            names.push_back(station["TS_MACHINESTATIONNAME"]);
        }
        return names;
    }

    // Static because it only reshapes a city list into the CT_NAME of each element, keeping the
    // order of the answer.
    static std::vector<std::string> cityNames(const nlohmann::json& cities) {
        EXPECT_TRUE(cities.is_array()) << cities.dump();
        std::vector<std::string> names;
        for (const auto& city : cities) {
            names.push_back(city["CT_NAME"]);
        }
        return names;
    }
};

using Names = std::vector<std::string>;

// Type 1 cases expect airport names and type 2 cases expect station names. The last two cases
// expect an empty list both for a filter that matches nothing in the city (a Beijing airport name
// under city 1) and for city id 9, which has no stations.
TEST_F(PlaceTest, StationsOfACityByKindAndName) {
    struct Case {
        const char* city;
        const char* type;
        const char* name;
        Names expected;
    };
    // The filter 虹桥 keeps only names that contain it, so the filter matches part of a name, not
    // the whole name.
    const Case cases[] = {
        {"1", "1", "", {"上海浦东国际机场", "上海虹桥国际机场"}},
        {"1", "2", "", {"上海虹桥站", "上海站"}},
        {"1", "1", "虹桥", {"上海虹桥国际机场"}},
        {"1", "2", "虹桥", {"上海虹桥站"}},
        {"2", "1", "", {"北京首都国际机场", "北京大兴国际机场"}},
        {"2", "2", "西", {"北京西站"}},
        {"3", "2", "", {"广州南站", "广州站", "广州东站"}},
        {"1", "1", "首都", {}},
        {"9", "1", "", {}},
    };
    for (const Case& c : cases) {
        // For example, the trace reads 1/2/虹桥, which identifies the failing case.
        SCOPED_TRACE(std::string(c.city) + "/" + c.type + "/" + c.name);
        EXPECT_EQ(stationNames(c.city, c.type, c.name), c.expected);
    }
}

// Checks the whole record for the single type 1 station of city 3. Coordinates come back as
// strings with six decimals, and TS_ID only has to be present because its value is not pinned.
TEST_F(PlaceTest, AStationCarriesWhatThePickerHandsBack) {
    nlohmann::json stations =
        get("Order/GetTransferStation", {{"ctId", "3"}, {"machineStationType", "1"}, {"name", ""}})
            .json;
    ASSERT_EQ(stations.size(), 1U);
    EXPECT_EQ(stations[0]["TS_MACHINESTATIONNAME"], "广州白云国际机场");
    EXPECT_EQ(stations[0]["CT_NAME"], "广州市");
    EXPECT_EQ(stations[0]["TS_STATIONLAT"], "23.392400");
    EXPECT_EQ(stations[0]["TS_STATIONLONG"], "113.298800");
    EXPECT_TRUE(stations[0].contains("TS_ID"));
}

TEST_F(PlaceTest, MalformedStationRequestsAreRefused) {
    // "(null)" is what a form sends while it does not know its city yet.
    const httplib::Params requests[] = {
        {{"ctId", "(null)"}, {"machineStationType", "1"}, {"name", ""}},
        {{"ctId", "1"}, {"machineStationType", "3"}, {"name", ""}},
        {{"ctId", "1"}, {"machineStationType", "1"}},
    };
    // The three requests are a city not known yet, station type 3, and a request with no name
    // parameter. Each must answer an object with Code 0 instead of a station array.
    for (const auto& params : requests) {
        nlohmann::json answer = get("Order/GetTransferStation", params).json;
        EXPECT_EQ(answer["Code"], 0) << answer.dump();
    }
}

// Order/ cases send bId, while PersonalOrder/ cases send none. Here serviceType 0 answers the same
// three cities as type 4, and the personal list for type 3 is empty.
TEST_F(PlaceTest, EnabledCitiesByServiceType) {
    struct Case {
        const char* path;
        httplib::Params params;
        Names expected;
    };
    const Case cases[] = {
        // The business's cities of a type, whatever their service status.
        {"Order/GetEnabledCityList",
         {{"bId", "1"}, {"serviceType", "4"}},
         {"上海市", "北京市", "广州市"}},
        {"Order/GetEnabledCityList", {{"bId", "1"}, {"serviceType", "6"}}, {"上海市", "北京市"}},
        {"Order/GetEnabledCityList", {{"bId", "1"}, {"serviceType", "3"}}, {"上海市"}},
        {"Order/GetEnabledCityList",
         {{"bId", "1"}, {"serviceType", "0"}},
         {"上海市", "北京市", "广州市"}},
        {"PersonalOrder/GetEnabledCityList", {{"serviceType", "8"}}, {"上海市", "北京市"}},
        {"PersonalOrder/GetEnabledCityList", {{"serviceType", "3"}}, {}},
        {"PersonalOrder/GetEnabledAllCityList", {}, {"上海市", "北京市"}},
    };
    for (const Case& c : cases) {
        // The parameter multimap converts to a JSON value, so the trace shows the path and every
        // parameter.
        SCOPED_TRACE(std::string(c.path) + " " + nlohmann::json(c.params).dump());
        EXPECT_EQ(cityNames(get(c.path, c.params).json), c.expected);
    }
    // at(2) throws if fewer than three cities come back. The whole object is compared, so the
    // record must have exactly these three fields.
    nlohmann::json guangzhou =
        get("Order/GetEnabledCityList", {{"bId", "1"}, {"serviceType", "8"}}).json.at(2);
    EXPECT_EQ(guangzhou,
              (nlohmann::json{{"CT_ID", 3}, {"CT_NAME", "广州市"}, {"CT_SERVICESTATUS", 0}}));
}

// Business 9, serviceType 9, a missing bId, a negative personal serviceType and an id lookup
// without a name must each answer Code 0 and carry no CityId.
TEST_F(PlaceTest, MalformedCityRequestsAreRefused) {
    const std::pair<const char*, httplib::Params> requests[] = {
        {"Order/GetEnabledCityList", {{"bId", "9"}, {"serviceType", "4"}}},
        {"Order/GetEnabledCityList", {{"bId", "1"}, {"serviceType", "9"}}},
        {"Order/GetEnabledCityList", {{"serviceType", "4"}}},
        {"PersonalOrder/GetEnabledCityList", {{"serviceType", "-1"}}},
        {"Order/GetIdByCityName", {}},
    };
    for (const auto& [path, params] : requests) {
        SCOPED_TRACE(path);
        nlohmann::json answer = get(path, params).json;
        EXPECT_EQ(answer["Code"], 0) << answer.dump();
        EXPECT_FALSE(answer.contains("CityId"));
    }
}

// Code stays 1 even when the id is 0. This happens for Guangzhou, whose CT_SERVICESTATUS is 0 in
// the city list above, and for names that are not an exact match, such as 上海 without 市 or the
// empty name.
TEST_F(PlaceTest, CityIdByNameIsZeroForCitiesOutOfServiceOrUnknown) {
    const std::pair<const char*, int> cases[] = {
        {"上海市", 1}, {"北京市", 2}, {"广州市", 0}, {"上海", 0}, {"", 0},
    };
    for (const auto& [name, id] : cases) {
        SCOPED_TRACE(name);
        nlohmann::json answer = get("Order/GetIdByCityName", {{"name", name}}).json;
        EXPECT_EQ(answer["Code"], 1);
        EXPECT_EQ(answer["CityId"], id);
    }
}

}  // namespace
}  // namespace servicetest
