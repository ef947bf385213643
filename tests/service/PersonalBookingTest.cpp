// What the personal home and order forms ask before posting an order: the city's types and
// levels by name, the estimate in whole cents under the personal keys, the open-order check and
// the posting, with the trip checks the enterprise paths make.

#include <string>

#include <gtest/gtest.h>

#include "OrderFixture.h"

namespace servicetest {
namespace {

// Builds estimate and order requests by replacing chosen keys in full defaults, using the
// fixture's replaced helper.
class PersonalBookingTest : public OrderFixture {
  protected:
    // An on-call estimate in Shanghai for level 1 (economy): 15 km and 40 minutes.
    static httplib::Params estimateOf(const httplib::Params& changes) {
        // These keys carry route figures rather than ids: 2400 seconds under PU_ID and 15000
        // metres under D_ID.
        return replaced({{"VL_ID", "1"},
                         {"PU_ID", "2400"},
                         {"CT_ID", "1"},
                         {"D_ID", "15000"},
                         {"PO_BOOKEDTIME", "2015-06-05 10:07"},
                         {"PO_BOOKINGLAT", "31.230416"},
                         {"PO_BOOKINGLONG", "121.473701"},
                         {"PO_ORDERLAT", "31.234567"},
                         {"PO_ORDERLONG", "121.505000"},
                         {"PO_SERVICETYPE", "1"}},
                        changes);
    }

    // An on-call order of 陈静 picked up near the vehicles of 人民广场.
    static httplib::Params orderOf(const httplib::Params& changes) {
        // The defaults form a valid on-call order of user 1 with no coupon, as PVD_ID is empty.
        return replaced({{"VL_ID", "2"},
                         {"CT_ID", "1"},
                         {"PO_NAME", "陈静"},
                         {"PO_PHONE", "13900000001"},
                         {"PO_SERVICETYPE", "1"},
                         {"PO_BOOKEDTIME", "2015-6-5 8:07"},
                         {"PO_PLACEADDRESS", "上海市黄浦区人民大道200号"},
                         {"PO_PLACELONG", "121.473701"},
                         {"PO_PLACELAT", "31.230416"},
                         {"PO_FROM", "2"},
                         {"PO_BOOKINGADDRESS", "人民广场"},
                         {"PO_BOOKINGLONG", "121.473701"},
                         {"PO_BOOKINGLAT", "31.230416"},
                         {"PO_ORDERADDRESS", "东方明珠"},
                         {"PO_ORDERLAT", "31.239700"},
                         {"PO_ORDERLONG", "121.499800"},
                         {"PO_WHETHERFREEVOLUME", "0"},
                         {"PU_ID", "1"},
                         {"PVD_ID", ""}},
                        changes);
    }

    // The open-order check answers 1 when the user may order and 2 while an order is waiting.
    int openOrderCode(const std::string& user) {
        return get("PersonalOrder/GetOrderToCid", {{"puid", user}}).json["Code"].get<int>();
    }
};

TEST_F(PersonalBookingTest, TypesOfTheCityOfThatName) {
    nlohmann::json shanghai =
        get("PersonalOrder/GetEnabledOrderTypeList", {{"name", "上海市"}}).json;
    // Values are text, and the list holds exactly these five types in this order.
    nlohmann::json expected = nlohmann::json::parse(R"([
        {"Text": "随叫随到", "Value": "1"}, {"Text": "预约用车", "Value": "2"},
        {"Text": "接送机", "Value": "4"}, {"Text": "接送站", "Value": "5"},
        {"Text": "1小时30公里", "Value": "8"}])");
    EXPECT_EQ(shanghai, expected);
    EXPECT_EQ(get("PersonalOrder/GetEnabledOrderTypeList", {{"name", "北京市"}}).json, expected);
    // Only the exact full city name matches; the name without 市, an empty name and unserved cities
    // all give an empty array.
    for (const char* unserved : {"广州市", "", "上海", "纽约"}) {
        EXPECT_EQ(get("PersonalOrder/GetEnabledOrderTypeList", {{"name", unserved}}).json,
                  nlohmann::json::array())
            << unserved;
    }
    // With no name at all the request is refused with Code 0, unlike an unknown name, which gives
    // an empty array.
    EXPECT_EQ(get("PersonalOrder/GetEnabledOrderTypeList").json["Code"], 0);
}

TEST_F(PersonalBookingTest, LevelsOfTheNamedCityWhenItOffersTheType) {
    struct Case {
        const char* name;
        const char* type;
        std::size_t levels;
        const char* firstBase;
    };
    // A type the city does not offer (3 in Shanghai) and an unserved or empty city give no levels,
    // while type 7 and type 8 both give Beijing's four levels.
    const Case cases[] = {
        {"上海市", "1", 4, "12.00"}, {"北京市", "8", 4, "13.20"}, {"北京市", "7", 4, "13.20"},
        {"上海市", "3", 0, nullptr}, {"广州市", "4", 0, nullptr}, {"", "1", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.type);
        nlohmann::json levels =
            get("PersonalOrder/GetVehcLevelList", {{"name", c.name}, {"servicetype", c.type}}).json;
        ASSERT_TRUE(levels.is_array()) << levels.dump();
        ASSERT_EQ(levels.size(), c.levels);
        if (c.levels > 0) {
            EXPECT_EQ(levels[0]["CRD_BASEPRICE"], c.firstBase);
            // VL_LOGO must be an absolute URL on the service's web port; rfind(base, 0) == 0 is a
            // prefix check.
            std::string base = "http://127.0.0.1:" + std::to_string(service_->webPort()) + "/";
            EXPECT_EQ(levels[0]["VL_LOGO"].get<std::string>().rfind(base, 0), 0U);
        }
    }
    // A service type out of range, a type that is not a number, and a missing name are refused
    // with Code 0 rather than an empty array.
    for (const httplib::Params& malformed :
         {httplib::Params{{"name", "上海市"}, {"servicetype", "9"}},
          httplib::Params{{"name", "上海市"}, {"servicetype", "one"}},
          httplib::Params{{"servicetype", "1"}}}) {
        EXPECT_EQ(get("PersonalOrder/GetVehcLevelList", malformed).json["Code"], 0);
    }
}

TEST_F(PersonalBookingTest, EstimatesInWholeCentsUnderThePersonalTotal) {
    struct Case {
        const char* name;
        httplib::Params changes;
        const char* amount;
        const char* overtime;
        const char* night;
    };
    const Case cases[] = {
        // 12.00 base + 5 km x 2.40 + 10 min x 0.50; the forms send seconds under "PU_ID".
        {"on call by day", {}, "29.00", "0.50", "0.00"},
        {"unpadded night time", {{"PO_BOOKEDTIME", "2015-6-5 23:30"}}, "39.00", "0.50", "10.00"},
        {"one-hour package as a number", {{"PO_SERVICETYPE", "8"}}, "12.00", "30.00", "0.00"},
        // Route figures with decimals count whole seconds and metres; none yet count 0.
        {"decimal route", {{"PU_ID", "2400.9"}, {"D_ID", "15000.7"}}, "29.00", "0.50", "0.00"},
        {"no route yet", {{"PU_ID", "(null)"}, {"D_ID", "<absent>"}}, "12.00", "0.50", "0.00"},
        {"Beijing's own level", {{"CT_ID", "2"}, {"VL_ID", "5"}}, "31.90", "0.55", "0.00"},
        {"station drop-off", {{"PO_SERVICETYPE", "7"}}, "29.00", "30.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json answer = post("PersonalOrder/GetAMOUNT", estimateOf(c.changes)).json;
        // Money is text with two decimals, under PO_AMOUNT and never under O_AMOUNT.
        EXPECT_EQ(answer["PO_AMOUNT"], c.amount) << answer.dump();
        EXPECT_EQ(answer["OvertimeFee"], c.overtime);
        EXPECT_EQ(answer["NightFee"], c.night);
        EXPECT_EQ(answer["BaseFee"].is_string(), true);
        EXPECT_FALSE(answer.contains("O_AMOUNT"));
    }
}

// Without a rule the answer is not a refusal: the total is "-1" and the fees are "0", without
// decimals.
TEST_F(PersonalBookingTest, WithoutARuleEveryFeeIsZeroAndTheTotalNegative) {
    const httplib::Params cases[] = {
        {{"CT_ID", "2"}},          // a Shanghai level in Beijing
        {{"VL_ID", ""}},           // the one-hour form before its city is open
        {{"VL_ID", "99"}},         // no such level
        {{"CT_ID", "3"}},          // Guangzhou is not served
        {{"PO_SERVICETYPE", "3"}}  // own fleet is not a personal service
    };
    for (const auto& changes : cases) {
        // Each case has a single change, which labels the trace.
        SCOPED_TRACE(changes.begin()->first + "=" + changes.begin()->second);
        nlohmann::json answer = post("PersonalOrder/GetAMOUNT", estimateOf(changes)).json;
        EXPECT_EQ(answer["PO_AMOUNT"], "-1");
        EXPECT_EQ(answer["BaseFee"], "0");
        EXPECT_EQ(answer["NightFee"], "0");
    }
}

TEST_F(PersonalBookingTest, MalformedEstimatesAreRefusedWithoutATotal) {
    // Each entry spoils one key: a booked time that cannot be read or is absent, a negative
    // duration, a distance or latitude that is not a number, a longitude of 200, service type 0
    // and an absent city.
    const std::pair<const char*, const char*> spoiled[] = {
        {"PO_BOOKEDTIME", "tomorrow"},
        {"PO_BOOKEDTIME", "<absent>"},
        {"PU_ID", "-5"},
        {"D_ID", "far"},
        {"PO_ORDERLAT", "north"},
        {"PO_BOOKINGLONG", "200"},
        {"PO_SERVICETYPE", "0"},
        {"CT_ID", "<absent>"},
    };
    for (const auto& [key, value] : spoiled) {
        SCOPED_TRACE(std::string(key) + "=" + value);
        Answer answer = post("PersonalOrder/GetAMOUNT", estimateOf({{key, value}}));
        // Refusals answer HTTP 200 with Code 0 in the body.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["Code"], 0);
        EXPECT_FALSE(answer.json["Message"].get<std::string>().empty());
        EXPECT_FALSE(answer.json.contains("PO_AMOUNT"));
    }
}

TEST_F(PersonalBookingTest, APostedOrderShowsInTheListsWaitsForADriverAndBlocksAnother) {
    // Before posting, user 1 may order.
    EXPECT_EQ(openOrderCode("1"), 1);
    nlohmann::json posted = post("PersonalOrder/NewOrder", orderOf({})).json;
    ASSERT_EQ(posted["Code"], 1) << posted.dump();
    EXPECT_EQ(posted["Message"], "下单成功");
    // 5018 follows 5017, the largest demo personal id.
    EXPECT_EQ(posted["O_ID"], 5018);

    nlohmann::json shown = detail("personal", 5018);
    // The code is "GR2025" followed by the id.
    EXPECT_EQ(shown["O_CODE"], "GR20255018");
    EXPECT_EQ(shown["O_ORDERSTATUS"], "新订单");
    EXPECT_EQ(shown["O_SERVICETYPE"], "随叫随到");
    // The unpadded "2015-6-5 8:07" is stored padded, as "2015-06-05 08:07".
    EXPECT_EQ(shown["O_BOOKEDTIME"], "2015-06-05 08:07");
    // VL_ID 2 is the level shown here by its name.
    EXPECT_EQ(shown["O_VLIDNAME"], "舒适型");
    EXPECT_EQ(shown["O_BOOKINGADDRESS"], "人民广场");
    EXPECT_EQ(shown["O_ORDERADDRESS"], "东方明珠");
    EXPECT_EQ(shown["O_NAME"], "陈静");
    nlohmann::json current = listPage("PersonalOrder/GetCurrent", "puid", 1, 0, 10);
    // The new order heads the current list, which is newest first.
    EXPECT_EQ(current["aaData"][0]["O_ID"], 5018);

    nlohmann::json waiting = get("PersonalOrder/GetOrderToCid", {{"puid", "1"}}).json;
    EXPECT_EQ(waiting["Code"], 2);
    EXPECT_EQ(waiting["Message"], "您当前存在未接订单,请先取消后再重新下单!");
    nlohmann::json second = post("PersonalOrder/NewOrder", orderOf({})).json;
    // A second post while the first order waits is refused, and no order is created.
    EXPECT_EQ(second["Code"], 0);
    EXPECT_FALSE(second.contains("O_ID"));

    // Picked up among the vehicles of 人民广场, the order finds a driver at once.
    nlohmann::json dispatched = wait("personal", 5018);
    // Once a driver is dispatched, the user may order again, so only a waiting order blocks
    // another.
    EXPECT_EQ(dispatched["operateResult"]["Code"], 1) << dispatched.dump();
    EXPECT_EQ(openOrderCode("1"), 1);
}

TEST_F(PersonalBookingTest, OrdersOfEveryFormAreAccepted) {
    struct Case {
        const char* name;
        httplib::Params changes;
        const char* serviceName;
        // The dispatch wait's code: 1 a driver nearby, 2 manual dispatch.
        int dispatch = 1;
    };
    // Each case resets the service first, so the order posted by the previous case is not left
    // waiting and cannot block the next one.
    const Case cases[] = {
        {"reservation", {{"PO_SERVICETYPE", "2"}}, "预约用车"},
        {"with one of the user's coupons", {{"PVD_ID", "1"}}, "随叫随到"},
        {"one-hour package",
         {{"PO_SERVICETYPE", "8"},
          {"PO_WHETHERFREEVOLUME", "<absent>"},
          {"PO_WHETHERDESIGDRIVER", "0"}},
         "1小时30公里"},
        {"airport pick-up at 虹桥",
         {{"PO_SERVICETYPE", "4"},
          {"PO_WHETHERFREEVOLUME", "<absent>"},
          {"PO_WHETHERDESIGDRIVER", "0"},
          {"PO_FLIGHTNUMBER", "MU5137"},
          {"PO_LANDINGDATE", "2015-06-05 09:30"},
          {"TSH_ID", "2"},
          {"PO_BOOKINGLAT", "31.197900"},
          {"PO_BOOKINGLONG", "121.336300"}},
         "接机订单",
         // About 14 km from every vehicle.
         2},
        {"station drop-off in Beijing",
         {{"PO_SERVICETYPE", "7"},
          {"CT_ID", "2"},
          {"VL_ID", "6"},
          {"PO_WHETHERFREEVOLUME", "<absent>"},
          {"PO_WHETHERDESIGDRIVER", "0"}},
         "送站订单"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(post("_reset").json["Code"], 1);
        nlohmann::json posted = post("PersonalOrder/NewOrder", orderOf(c.changes)).json;
        ASSERT_EQ(posted["Code"], 1) << posted.dump();
        // The detail names the service; for the airport and station forms that name differs from
        // the type list's text.
        EXPECT_EQ(detail("personal", posted["O_ID"].get<long long>())["O_SERVICETYPE"],
                  c.serviceName);
        EXPECT_EQ(wait("personal", posted["O_ID"].get<long long>())["operateResult"]["Code"],
                  c.dispatch);
    }
}

TEST_F(PersonalBookingTest, RefusedOrdersChangeNothing) {
    struct Case {
        httplib::Params changes;
        const char* message;
    };
    // Each case spoils one key, and the message must match its text exactly.
    const Case cases[] = {
        {{{"CT_ID", "3"}}, "该城市未开通服务"},
        {{{"CT_ID", ""}}, "该城市未开通服务"},
        {{{"VL_ID", "5"}}, "请选择车型"},
        {{{"VL_ID", ""}}, "请选择车型"},
        {{{"PU_ID", "9"}}, "用户不存在"},
        {{{"PU_ID", "<absent>"}}, "缺少参数：PU_ID"},
        {{{"PO_SERVICETYPE", "4"}}, "缺少参数：PO_WHETHERDESIGDRIVER"},
        {{{"PO_BOOKEDTIME", "soon"}}, "用车时间格式不正确"},
        {{{"PO_ORDERLAT", "(null)"}}, "参数格式不正确：PO_ORDERLAT"},
        {{{"PO_SERVICETYPE", "9"}}, "参数超出范围：PO_SERVICETYPE"},
        // Coupon 16 is 周杰's, 13 is used, 15 expired.
        {{{"PVD_ID", "16"}}, "优惠券不存在"},
        {{{"PVD_ID", "99"}}, "优惠券不存在"},
        {{{"PVD_ID", "x"}}, "优惠券不存在"},
        {{{"PVD_ID", "13"}}, "该优惠券不可用"},
        {{{"PVD_ID", "15"}}, "该优惠券不可用"},
        // 周杰 has an order waiting already.
        {{{"PU_ID", "2"}}, "您当前存在未接订单,请先取消后再重新下单!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        nlohmann::json answer = post("PersonalOrder/NewOrder", orderOf(c.changes)).json;
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_EQ(answer["Message"], c.message);
        EXPECT_FALSE(answer.contains("O_ID"));
    }
    // User 1 still has the five current orders of the demo, so no refused post added one.
    EXPECT_EQ(listPage("PersonalOrder/GetCurrent", "puid", 1, 0, 10)["iTotalRecords"], 5);
    // The open-order check also refuses an unknown user.
    EXPECT_EQ(get("PersonalOrder/GetOrderToCid", {{"puid", "9"}}).json["Message"], "用户不存在");
    // User 2's waiting order is still waiting.
    EXPECT_EQ(openOrderCode("2"), 2);
}

TEST_F(PersonalBookingTest, TheLowerCaseContactsPathReachesThePersonalContacts) {
    // The path starts with a lower-case "p" and still answers the personal contacts.
    nlohmann::json contacts = get("personalOrder/GetFrequentContactsAll", {{"puid", "1"}}).json;
    ASSERT_EQ(contacts.size(), 1U);
    EXPECT_EQ(contacts[0]["FC_USERNAME"], "陈明");
}

}  // namespace
}  // namespace servicetest
