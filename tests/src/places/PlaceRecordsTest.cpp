/*
 * Checks how model records are filled from service answers and map places. `fromMapPlace` writes
 * coordinates as six-decimal text, and `Mapper::object` and `Mapper::list` convert numbers and
 * numeric text into each field's own kind. Keys a model does not know are ignored, and values of
 * the wrong shape leave the field absent. Each test builds its input inline and checks the
 * resulting fields directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "models/AdressModel.h"
#include "models/CityModel.h"
#include "models/ManagePersonModel.h"
#include "models/Mapper.h"
#include "models/PlaneAddressModel.h"

namespace test_places {

using models::AdressModel;
using models::Mapper;
using nlohmann::json;

// 31.2304167 rounds to "31.230417" and 121.2 is padded to "121.200000". The booking address and id
// stay absent because a map place is not a common address.
TEST(PlaceRecordsTest, MapPlaceWritesItsCoordinateWithSixDecimalsAndKeepsItsTexts) {
    const auto model = AdressModel::fromMapPlace(
        {"人民公园", "广州市越秀区吉祥路", std::string("广州市"), 31.2304167, 121.2});

    EXPECT_EQ(model.OUA_BOOKINGLAT, "31.230417");
    EXPECT_EQ(model.OUA_BOOKINGLONG, "121.200000");
    EXPECT_EQ(model.name, "人民公园");
    EXPECT_EQ(model.address, "广州市越秀区吉祥路");
    EXPECT_EQ(model.city, "广州市");
    EXPECT_FALSE(model.OUA_BOOKINGADDRESS);
    EXPECT_FALSE(model.OUA_ID);
}

// A latitude south of the equator keeps its sign: -33.8568 becomes "-33.856800".
TEST(PlaceRecordsTest, MapPlaceWithoutCityLeavesTheCityAbsent) {
    const auto model =
        AdressModel::fromMapPlace({"外滩观景平台", "中山东一路", std::nullopt, -33.8568, 151.2153});
    EXPECT_FALSE(model.city);
    EXPECT_EQ(model.OUA_BOOKINGLAT, "-33.856800");
}

// A map place's text is its name and address joined with no separator, or the name alone when the
// address is empty. A common address gives its booking address and an empty map-place text.
TEST(PlaceRecordsTest, PlaceTextOfEachKind) {
    struct Case {
        const char* label;
        json answer;
        std::string common;
        std::string mapPlace;
    };
    const Case cases[] = {
        {"map place",
         {{"name", "人民广场"}, {"address", "人民大道120号"}},
         "",
         "人民广场人民大道120号"},
        {"map place without address", {{"name", "世纪公园"}, {"address", ""}}, "", "世纪公园"},
        {"common address",
         {{"OUA_BOOKINGADDRESS", "上海市黄浦区人民大道200号"}, {"OUA_ID", 1}},
         "上海市黄浦区人民大道200号",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto model = Mapper::object<AdressModel>(c.answer);
        EXPECT_EQ(model.commonAddressText(), c.common);
        EXPECT_EQ(model.mapPlaceText(), c.mapPlace);
    }
}

// Of the three entries, the bare string is dropped and the object with a non-numeric id is kept
// with `OUA_ID` absent. "7" becomes 7.0, the numeric latitude 31.2294 becomes "31.2294",
// `location` stays a JSON object, and a non-object `additionalInformation` is dropped.
TEST(PlaceRecordsTest, CommonAddressAnswerFillsItsKeysAndIgnoresOthers) {
    const auto list = Mapper::list<AdressModel>(json::parse(R"([
        {"OUA_ID": "7", "OUA_BOOKINGADDRESS": "上海市静安区南京西路1266号",
         "OUA_BOOKINGLAT": 31.2294, "OUA_BOOKINGLONG": "121.4581", "CT_ID": 1,
         "OUA_DETAILEDADDRESS": "南京西路1266号", "location": {"lat": 31.2},
         "additionalInformation": "not a dictionary"},
        "garbage",
        {"OUA_ID": "seven"}
    ])"));

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].OUA_ID, 7.0);
    EXPECT_EQ(list[0].OUA_BOOKINGLAT, "31.2294");
    EXPECT_EQ(list[0].OUA_BOOKINGLONG, "121.4581");
    EXPECT_EQ(list[0].OUA_DETAILEDADDRESS, "南京西路1266号");
    EXPECT_EQ(list[0].location, json({{"lat", 31.2}}));
    EXPECT_FALSE(list[0].additionalInformation);
    EXPECT_FALSE(list[1].OUA_ID);
}

// Conversion also runs the other way: contact fields that arrive as numbers become text ("12",
// "1"), and a city id sent as text "3" becomes the number 3.0.
TEST(PlaceRecordsTest, ContactTextsAndCityNumbersConvertFromTheOtherKind) {
    const auto person = Mapper::object<models::ManagePersonModel>(
        json{{"FC_ID", 12}, {"FC_TYPE", 1}, {"FC_PHONE", "13922220001"}, {"FC_USERNAME", "陈明"}});
    EXPECT_EQ(person.FC_ID, "12");
    EXPECT_EQ(person.FC_TYPE, "1");
    EXPECT_EQ(person.FC_PHONE, "13922220001");

    const auto city = Mapper::object<models::CityModel>(
        json{{"CT_ID", "3"}, {"CT_NAME", "广州市"}, {"CT_SERVICESTATUS", 0}});
    EXPECT_EQ(city.CT_ID, 3.0);
    EXPECT_EQ(city.CT_NAME, "广州市");
    EXPECT_EQ(city.CT_SERVICESTATUS, 0.0);
}

// Every station field is text, and numbers print without padding, so 31.1979 gives "31.1979".
TEST(PlaceRecordsTest, StationKeepsEveryFieldAsText) {
    const auto station = Mapper::object<models::PlaneAddressModel>(json::parse(R"({
        "CT_ID": 1, "CT_NAME": "上海市", "TS_ID": 2, "TS_MACHINESTATIONNAME": "虹桥国际机场",
        "TS_MACHINESTATIONTYPE": 1, "TS_STATIONADDRESS": "虹桥路2550号",
        "TS_STATIONLAT": 31.1979, "TS_STATIONLONG": "121.3363"})"));
    EXPECT_EQ(station.CT_ID, "1");
    EXPECT_EQ(station.TS_ID, "2");
    EXPECT_EQ(station.TS_MACHINESTATIONTYPE, "1");
    EXPECT_EQ(station.TS_STATIONLAT, "31.1979");
    EXPECT_EQ(station.TS_STATIONLONG, "121.3363");
    EXPECT_EQ(station.TS_MACHINESTATIONNAME, "虹桥国际机场");
}

}  // namespace test_places
