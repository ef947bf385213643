// What the enterprise home and forms ask before posting an order, the estimate's arithmetic in
// whole cents, the open-order check and the posting itself, the company's own fleet, and the
// level pictures on the web port.

#include <string>

#include <gtest/gtest.h>

#include "ServiceFixture.h"

namespace servicetest {
namespace {

class EnterpriseBookingTest : public ServiceFixture {
  protected:
    // An estimate of customer 1's business in Shanghai for level 1 (economy).
    static httplib::Params estimateOf(httplib::Params changes) {
        // The estimate cases show that D_ID is the distance in metres and C_ID the duration in
        // seconds. 15000 m and 2400 s against a 10 km, half-hour base leave 5 km and 10 minutes to
        // charge.
        httplib::Params params = {{"VL_ID", "1"},
                                  {"C_ID", "2400"},
                                  {"CT_ID", "1"},
                                  {"B_ID", "1"},
                                  {"D_ID", "15000"},
                                  {"O_BOOKEDTIME", "2015-06-05 10:07"},
                                  {"O_BOOKINGLAT", "31.230416"},
                                  {"O_BOOKINGLONG", "121.473701"},
                                  {"O_ORDERLAT", "31.234567"},
                                  {"O_ORDERLONG", "121.505000"},
                                  {"O_SERVICETYPE", "1"}};
        // Cases write "<absent>" for a key the request should lack, as the "without a remark" case
        // shows.
        return replaced(std::move(params), changes);
    }

    // An on-call order of customer 1 as the reason step posts it.
    static httplib::Params orderOf(httplib::Params changes) {
        // O_SERVICETYPE 1 is the on-call type, listed first by GetEnabledOrderTypeList for
        // business 1.
        httplib::Params params = {{"VL_ID", "1"},
                                  {"CT_ID", "1"},
                                  {"O_NAME", "刘洋"},
                                  {"O_PHONE", "13811110001"},
                                  {"O_SERVICETYPE", "1"},
                                  {"O_BOOKEDTIME", "2015-06-05 10:07"},
                                  {"O_PLACEADDRESS", "上海市黄浦区人民大道200号"},
                                  {"O_PLACELONG", "121.473701"},
                                  {"O_PLACELAT", "31.230416"},
                                  {"O_FROM", "2"},
                                  {"O_BOOKINGADDRESS", "上海市黄浦区人民大道200号"},
                                  {"O_BOOKINGLONG", "121.473701"},
                                  {"O_BOOKINGLAT", "31.230416"},
                                  {"O_ORDERADDRESS", "上海市浦东新区世纪大道100号"},
                                  {"O_ORDERLAT", "31.234567"},
                                  {"O_ORDERLONG", "121.505000"},
                                  {"O_CHECKER", "审批人"},
                                  {"O_CHECKERPHONE", ""},
                                  {"O_SPECIFICITINERARY", ""},
                                  {"O_COSTCENTER", "市场部"},
                                  {"O_WHETHERDESIGDRIVER", "2"},
                                  {"B_ID", "1"},
                                  {"C_ID", "1"},
                                  {"O_CAUSES", "商务接待"},
                                  {"O_USERREMARK", ""}};
        return replaced(std::move(params), changes);
    }

    // Reads the Code of the open-order check. The tests expect 1 when the customer may book, 2
    // while an order waits, and 0 for an unknown customer.
    int openOrderCode(const std::string& customer) {
        return get("Order/GetOrderToCid", {{"cId", customer}}).json["Code"].get<int>();
    }
};

TEST_F(EnterpriseBookingTest, VehiclesNearTheHomeAreTextRecords) {
    // The home list gives every field as text, even numbers such as latitude, business id and work
    // status.
    nlohmann::json vehicles = get("Driver/GetCurrentList").json;
    ASSERT_TRUE(vehicles.is_array());
    ASSERT_EQ(vehicles.size(), 5U);
    EXPECT_EQ(vehicles[0]["D_LAT"], "31.234616");
    EXPECT_EQ(vehicles[0]["B_ID"], "1");
    EXPECT_EQ(vehicles[0]["D_WORKSTATUS"], "1");
    EXPECT_EQ(vehicles[0]["V_PLATES"], "沪A·D1234");
}

TEST_F(EnterpriseBookingTest, OrderTypesOfTheBusiness) {
    nlohmann::json types = get("Order/GetEnabledOrderTypeList", {{"bId", "1"}}).json;
    ASSERT_EQ(types.size(), 6U);
    EXPECT_EQ(types[0], (nlohmann::json{{"Text", "随叫随到"}, {"Value", "1"}}));
    EXPECT_EQ(types[5], (nlohmann::json{{"Text", "1小时30公里"}, {"Value", "8"}}));
    // An unknown business gets a Code 0 object instead of an array.
    EXPECT_EQ(get("Order/GetEnabledOrderTypeList", {{"bId", "9"}}).json["Code"], 0);
}

TEST_F(EnterpriseBookingTest, LevelsOfTheCustomersCityWithPicturesOnTheWebPort) {
    nlohmann::json levels =
        get("Order/GetVehcLevelList", {{"cId", "1"}, {"servicetype", "6"}, {"bId", "1"}}).json;
    ASSERT_EQ(levels.size(), 4U);
    EXPECT_EQ(levels[0]["VL_NAME"], "经济型");
    EXPECT_EQ(levels[0]["CRD_BASEPRICE"], "12.00");
    EXPECT_EQ(levels[3]["VL_LEVEL"], 4);
    // Logos are absolute URLs on the web port, not the API port, so the expected prefix is built
    // from webPort.
    std::string base = "http://127.0.0.1:" + std::to_string(service_->webPort()) + "/";
    std::string logo = levels[1]["VL_LOGO"];
    ASSERT_EQ(logo, base + "Images/VehicleLevel/2.png");

    // Stripping the prefix leaves the relative path that getWeb requests from the web port.
    Answer picture = getWeb(logo.substr(base.size()));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    // These four bytes open the PNG signature.
    EXPECT_EQ(picture.body.substr(0, 4), "\x89PNG");
    // An unknown level, a path that climbs out with "..", and a wrong extension each answer 404.
    for (const char* missing : {"Images/VehicleLevel/9.png", "Images/VehicleLevel/../x.png",
                                "Images/VehicleLevel/1.jpg"}) {
        EXPECT_EQ(getWeb(missing).status, 404) << missing;
    }
}

TEST_F(EnterpriseBookingTest, LevelRequestsOfAnotherBusinessOrUnknownTypeAreRefused) {
    // Each request breaks one thing: another business, an unknown city, an unknown service type,
    // and no service type at all.
    const httplib::Params requests[] = {
        {{"cId", "1"}, {"servicetype", "1"}, {"bId", "2"}},
        {{"cId", "99"}, {"servicetype", "1"}, {"bId", "1"}},
        {{"cId", "1"}, {"servicetype", "9"}, {"bId", "1"}},
        {{"cId", "1"}, {"bId", "1"}},
    };
    for (const auto& params : requests) {
        nlohmann::json answer = get("Order/GetVehcLevelList", params).json;
        EXPECT_EQ(answer["Code"], 0) << answer.dump();
    }
}

TEST_F(EnterpriseBookingTest, EstimatesInWholeCents) {
    struct Case {
        const char* name;
        httplib::Params changes;
        const char* amount;
        const char* overtime;
        const char* night;
        const char* baseTime;
        const char* baseMile;
    };
    // Night cases: 29.00 + 10.00 night fee = 39.00. Times from 23:30 to 5:59 count as night, while
    // 06:00 counts as day, and hours without a leading zero parse. "Within the base" stays under
    // 10 km and 30 minutes, so only the 12.00 base is charged. Pro rata: 12.00 + 1.33 + 0.25 =
    // 13.58.
    const Case cases[] = {
        // 12.00 base + 5 km x 2.40 + 10 min x 0.50.
        {"on call by day", {}, "29.00", "0.50", "0.00", "0.5", "10"},
        {"unpadded night time",
         {{"O_BOOKEDTIME", "2015-6-5 23:30"}},
         "39.00",
         "0.50",
         "10.00",
         "0.5",
         "10"},
        {"early morning",
         {{"O_BOOKEDTIME", "2015-6-6 5:59"}},
         "39.00",
         "0.50",
         "10.00",
         "0.5",
         "10"},
        {"six o'clock is day",
         {{"O_BOOKEDTIME", "2015-06-06 06:00"}},
         "29.00",
         "0.50",
         "0.00",
         "0.5",
         "10"},
        // The package covers the whole route; overtime is shown per hour.
        {"one-hour package", {{"O_SERVICETYPE", "8"}}, "12.00", "30.00", "0.00", "1", "30"},
        {"within the base",
         {{"O_SERVICETYPE", "2"}, {"D_ID", "9000"}, {"C_ID", "600"}},
         "12.00",
         "30.00",
         "0.00",
         "0.5",
         "10"},
        // 555 m x 2.40/km = 1.332 and 30 s x 0.50/min = 0.25, each rounded to the cent.
        {"pro rata", {{"D_ID", "10555"}, {"C_ID", "1830"}}, "13.58", "0.50", "0.00", "0.5", "10"},
        // The level of the same rank in Beijing: 13.20 + 5 x 2.64 + 10 x 0.55.
        {"another city's rule", {{"CT_ID", "2"}}, "31.90", "0.55", "0.00", "0.5", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json answer = post("Order/GetAMOUNT", estimateOf(c.changes)).json;
        EXPECT_EQ(answer["Code"], 1) << answer.dump();
        EXPECT_EQ(answer["O_AMOUNT"], c.amount);
        EXPECT_EQ(answer["OvertimeFee"], c.overtime);
        EXPECT_EQ(answer["NightFee"], c.night);
        EXPECT_EQ(answer["BaseTime"], c.baseTime);
        EXPECT_EQ(answer["BaseMile"], c.baseMile);
    }
    // Beyond the table, Shanghai's rule shows the 12.00 base, the 2.40 per-kilometre rate used in
    // the 29.00 case, and a BackFee of 1.20.
    nlohmann::json shanghai = post("Order/GetAMOUNT", estimateOf({})).json;
    EXPECT_EQ(shanghai["BaseFee"], "12.00");
    EXPECT_EQ(shanghai["OvermileFee"], "2.40");
    EXPECT_EQ(shanghai["BackFee"], "1.20");
}

TEST_F(EnterpriseBookingTest, ACityWithoutRulesAnswersTheNoRuleForm) {
    // A city without a rule still answers its fee fields, as the text "0". A malformed request, by
    // contrast, omits O_AMOUNT.
    nlohmann::json answer = post("Order/GetAMOUNT", estimateOf({{"CT_ID", "3"}})).json;
    EXPECT_EQ(answer["Code"], 0);
    EXPECT_EQ(answer["O_AMOUNT"], "0");
    EXPECT_EQ(answer["BaseFee"], "0");
    EXPECT_FALSE(answer["Message"].get<std::string>().empty());
}

TEST_F(EnterpriseBookingTest, MalformedEstimatesAreRefusedWithoutAFee) {
    // Each pair spoils one field: a wrong separator, month 13, a day the year lacks, hour 24, an
    // empty distance, a negative duration, an unknown level, an unknown business, service type 0,
    // a non-numeric latitude and a missing city.
    const std::pair<const char*, const char*> spoiled[] = {
        {"O_BOOKEDTIME", "2015/06/05 10:07"},
        {"O_BOOKEDTIME", "2015-13-05 10:07"},
        {"O_BOOKEDTIME", "2015-2-29 10:07"},
        {"O_BOOKEDTIME", "2015-06-05 24:00"},
        {"D_ID", ""},
        {"C_ID", "-5"},
        {"VL_ID", "99"},
        {"B_ID", "9"},
        {"O_SERVICETYPE", "0"},
        {"O_ORDERLAT", "north"},
        {"CT_ID", "<absent>"},
    };
    for (const auto& [key, value] : spoiled) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        nlohmann::json answer = post("Order/GetAMOUNT", estimateOf({{key, value}})).json;
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer.contains("O_AMOUNT"));
    }
}

TEST_F(EnterpriseBookingTest, APostedOrderWaitsForADriverAndBlocksAnother) {
    EXPECT_EQ(openOrderCode("1"), 1);
    nlohmann::json posted = post("Order/NewOrder2", orderOf({})).json;
    EXPECT_EQ(posted["Code"], 1) << posted.dump();
    ASSERT_TRUE(posted["O_ID"].is_number_integer());
    // New ids fall above 1000, in the range where the demo enterprise orders start at 1001.
    EXPECT_GT(posted["O_ID"].get<long long>(), 1000);

    nlohmann::json waiting = get("Order/GetOrderToCid", {{"cId", "1"}}).json;
    EXPECT_EQ(waiting["Code"], 2);
    EXPECT_EQ(waiting["Message"], "您当前存在未接订单,请先取消后再重新下单!");

    // The same form posted again is refused because the first order is still open, and no id is
    // issued.
    nlohmann::json second = post("Order/NewOrder2", orderOf({})).json;
    EXPECT_EQ(second["Code"], 0);
    EXPECT_FALSE(second.contains("O_ID"));
}

TEST_F(EnterpriseBookingTest, OrdersOfEveryFormAreAccepted) {
    // Customer 3 belongs to the same business; each case is a fresh service.
    struct Case {
        const char* name;
        httplib::Params changes;
    };
    const Case cases[] = {
        {"unpadded time, number service type",
         {{"O_BOOKEDTIME", "2015-6-5 8:07"}, {"O_SERVICETYPE", "8"}}},
        {"own fleet", {{"O_SERVICETYPE", "3"}, {"V_ID", "102"}, {"D_ID", "21"}, {"CT_ID", "0"}}},
        {"airport pick-up",
         {{"O_SERVICETYPE", "4"},
          {"O_FLIGHTNUMBER", "MU5101"},
          {"O_LANDINGDATE", "2015-06-05 09:30"},
          {"TSH_ID", "1"}}},
        {"without a remark", {{"O_USERREMARK", "<absent>"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh service for each case keeps the previous case's open order from blocking this
        // post.
        startService(kSmsCode);
        nlohmann::json posted = post("Order/NewOrder2", orderOf(c.changes)).json;
        EXPECT_EQ(posted["Code"], 1) << posted.dump();
        EXPECT_TRUE(posted.contains("O_ID"));
        // Each accepted order is open, so the check now reports 2.
        EXPECT_EQ(openOrderCode("1"), 2);
    }
}

// The company dispatches its own fleet itself: the chosen driver takes the order, not the
// service's nearest vehicle, and shows with the chosen vehicle.
TEST_F(EnterpriseBookingTest, AnOwnFleetOrderGoesToTheDriverItChose) {
    // Service type 3 picks its own vehicle 102, driver 21 and level 3.
    nlohmann::json posted =
        post("Order/NewOrder2",
             orderOf({{"O_SERVICETYPE", "3"}, {"V_ID", "102"}, {"D_ID", "21"}, {"VL_ID", "3"}}))
            .json;
    ASSERT_TRUE(posted["O_ID"].is_number_integer()) << posted.dump();
    std::string id = std::to_string(posted["O_ID"].get<long long>());
    // The wait answers the chosen driver and vehicle, not the nearest free one.
    nlohmann::json waited = get("Order/GetOrderWaiting", {{"oId", id}}).json;
    EXPECT_EQ(waited["operateResult"]["Code"], 1) << waited.dump();
    EXPECT_EQ(waited["Br_Driver"], (nlohmann::json{{"D_NAME", "周建国"},
                                                   {"V_PLATES", "沪A·K0002"},
                                                   {"VB_NAME", "商务型"},
                                                   {"D_MOBILE", "13700000021"}}));
    EXPECT_EQ(get("Order/GetByInfo", {{"oId", id}}).json["D_NAME"], "周建国");
}

TEST_F(EnterpriseBookingTest, RefusedOrdersStoreNothing) {
    // Refusals include an airport pick-up without TSH_ID (the accepted one has it), an unknown
    // vehicle 999, and vehicle 102 paired with driver 11.
    const httplib::Params spoiled[] = {
        {{"O_CHECKER", "<absent>"}},
        {{"O_BOOKEDTIME", "明天上午"}},
        {{"B_ID", "2"}},
        {{"C_ID", "99"}},
        {{"VL_ID", "99"}},
        {{"O_SERVICETYPE", "9"}},
        {{"O_BOOKINGLAT", ""}},
        {{"O_SERVICETYPE", "4"},
         {"O_FLIGHTNUMBER", "MU5101"},
         {"O_LANDINGDATE", "2015-06-05 09:30"}},
        {{"O_SERVICETYPE", "3"}, {"V_ID", "999"}, {"D_ID", "21"}},
        {{"O_SERVICETYPE", "3"}, {"V_ID", "102"}, {"D_ID", "11"}},
    };
    for (const auto& changes : spoiled) {
        SCOPED_TRACE(nlohmann::json(changes).dump());
        nlohmann::json answer = post("Order/NewOrder2", orderOf(changes)).json;
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer["Message"].get<std::string>().empty());
        EXPECT_FALSE(answer.contains("O_ID"));
    }
    // After every refusal customer 1 may still book, so none of the refused posts stored an order.
    EXPECT_EQ(openOrderCode("1"), 1);
    EXPECT_EQ(get("Order/GetOrderToCid", {{"cId", "99"}}).json["Code"], 0);
}

TEST_F(EnterpriseBookingTest, TheCompanysOwnFleet) {
    nlohmann::json vehicles = get("Order/GetVehcToBid", {{"bId", "1"}}).json;
    // Fleet rows mix types: work status and capacity are text, even when empty, while V_ID is the
    // number 102.
    EXPECT_EQ(vehicles["iTotalRecords"], 3);
    ASSERT_EQ(vehicles["aaData"].size(), 3U);
    EXPECT_EQ(vehicles["aaData"][0]["D_WORKSTATUS"], "下线");
    EXPECT_EQ(vehicles["aaData"][2]["V_CAPACITY"], "");
    EXPECT_EQ(vehicles["aaData"][1]["V_ID"], 102);

    nlohmann::json drivers = get("Order/GetDriverToBid", {{"bId", "1"}}).json;
    ASSERT_EQ(drivers["aaData"].size(), 3U);
    EXPECT_EQ(drivers["aaData"][0]["D_NAME"], "周建国");
    EXPECT_EQ(drivers["aaData"][0]["D_ID"], 21);
    // Driver rows leave out B_ID.
    EXPECT_FALSE(drivers["aaData"][0].contains("B_ID"));

    for (const char* path : {"Order/GetVehcToBid", "Order/GetDriverToBid"}) {
        EXPECT_EQ(get(path, {{"bId", "9"}}).json["Code"], 0) << path;
        // An unknown business and an empty bId are both refused with Code 0.
        EXPECT_EQ(get(path, {{"bId", ""}}).json["Code"], 0) << path;
    }
}

}  // namespace
}  // namespace servicetest
