// The order lists of both editions (newest first, current apart from history, paged without
// overlap) and the order detail with every key as text.

#include <gtest/gtest.h>

#include <ctime>
#include <set>
#include <vector>

#include "OrderFixture.h"
#include "service/LocalTime.h"

namespace servicetest {
namespace {

// Adds a reader that walks a list page by page on top of OrderFixture's single-page listPage.
class OrderListTest : public OrderFixture {
  protected:
    // Every id of a list, read page by page as the app reads it.
    std::vector<long long> allIds(const std::string& path, const std::string& customerKey,
                                  long long customer, int pageLength) {
        std::vector<long long> ids;
        // Ten pages at most, so a list that never reaches its reported total cannot loop forever;
        // with a length of 3, twelve rows take four pages.
        for (int page = 0; page < 10; ++page) {
            nlohmann::json answer =
                listPage(path, customerKey, customer, static_cast<int>(ids.size()), pageLength);
            for (const auto& row : answer["aaData"]) {
                ids.push_back(row["O_ID"].get<long long>());
            }
            // Stops once the rows read reach iTotalRecords, which also ends at once on an empty
            // list whose total is 0.
            if (static_cast<long long>(ids.size()) >= answer["iTotalRecords"].get<long long>()) {
                break;
            }
        }
        return ids;
    }
};

TEST_F(OrderListTest, ListsHoldEachCustomersOrdersNewestFirstInPagesThatDoNotOverlap) {
    struct Case {
        const char* path;
        const char* customerKey;
        long long customer;
        std::vector<long long> ids;
    };
    // Customer 1's enterprise ids split into current (1013 to 1017) and history (1001 to 1012)
    // with no id in both lists. 1018 belongs to customer 2, whose history is empty, and 5017
    // belongs to personal user 2.
    const Case cases[] = {
        {"Order/GetCurrentStroke", "cId", 1, {1017, 1016, 1015, 1014, 1013}},
        {"Order/GetHistoryTravel",
         "cId",
         1,
         {1012, 1011, 1010, 1009, 1008, 1007, 1006, 1005, 1004, 1003, 1002, 1001}},
        {"Order/GetCurrentStroke", "cId", 2, {1018}},
        {"Order/GetHistoryTravel", "cId", 2, {}},
        {"PersonalOrder/GetCurrent", "puid", 1, {5016, 5015, 5014, 5013, 5012}},
        {"PersonalOrder/GetHistory",
         "puid",
         1,
         {5011, 5010, 5009, 5008, 5007, 5006, 5005, 5004, 5003, 5002, 5001}},
        {"PersonalOrder/GetCurrent", "puid", 2, {5017}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.customer));
        // A length of 10 reads the twelve history rows as pages of 10 and 2.
        EXPECT_EQ(allIds(c.path, c.customerKey, c.customer, 10), c.ids);
        // Pages of another length cut the same list.
        EXPECT_EQ(allIds(c.path, c.customerKey, c.customer, 3), c.ids);
    }
}

TEST_F(OrderListTest, APageCarriesTheTotalAndAtMostItsLength) {
    // Offsets 0, 10 and 40 over the same twelve rows give 10 rows, then 2, then none, with the
    // total unchanged each time.
    nlohmann::json first = listPage("Order/GetHistoryTravel", "cId", 1, 0, 10);
    EXPECT_EQ(first["iTotalRecords"], 12);
    EXPECT_EQ(first["aaData"].size(), 10U);
    nlohmann::json second = listPage("Order/GetHistoryTravel", "cId", 1, 10, 10);
    EXPECT_EQ(second["iTotalRecords"], 12);
    EXPECT_EQ(second["aaData"].size(), 2U);
    nlohmann::json beyond = listPage("Order/GetHistoryTravel", "cId", 1, 40, 10);
    EXPECT_EQ(beyond["iTotalRecords"], 12);
    // A start beyond the total is not refused; it answers an empty page.
    EXPECT_TRUE(beyond["aaData"].empty());
}

TEST_F(OrderListTest, ARowCarriesTheListKeysAsTextAndMoneyWithTwoDecimals) {
    // The first row of the history is its newest order, 1012.
    nlohmann::json row = listPage("Order/GetHistoryTravel", "cId", 1, 0, 1)["aaData"][0];
    // Comparing the whole object means an extra or missing key fails too. O_ID stays a number
    // while every other key is text.
    EXPECT_EQ(row, (nlohmann::json{{"O_ID", 1012},
                                   {"O_CODE", "QY20251012"},
                                   {"O_SERVICETYPE", "预约用车"},
                                   {"O_ORDERSTATUS", "订单完成"},
                                   {"O_BOOKEDTIME", "2025-06-08 09:30"},
                                   {"O_BOOKINGADDRESS", "上海市黄浦区人民大道200号"},
                                   {"O_ORDERADDRESS", "上海虹桥站"},
                                   {"O_STARTTIME", "2025-06-08 09:32"},
                                   {"O_STARTADDRESS", "人民大道200号东门"},
                                   {"O_ENDTIME", "2025-06-08 10:24"},
                                   {"O_ENDADDRESS", "上海虹桥站P9停车场"},
                                   {"O_AMOUNT", "128.50"}}));
}

TEST_F(OrderListTest, DemoOrdersAreBookedRelativeToTheServicesStart) {
    nlohmann::json row = listPage("Order/GetCurrentStroke", "cId", 1, 0, 1)["aaData"][0];
    // The newest current order of customer 1 is the departed one.
    ASSERT_EQ(row["O_ID"], kEnterpriseDeparted);
    auto booked = service::LocalTime::parse(row["O_BOOKEDTIME"].get<std::string>());
    ASSERT_TRUE(booked.has_value()) << row["O_BOOKEDTIME"];
    // Booked in 30 minutes, written to the minute.
    std::time_t inThirtyMinutes = std::time(nullptr) + 30 * 60;
    EXPECT_LE(*booked, inThirtyMinutes);
    // The 120-second window allows for the minute being cut off and for the time between the
    // service starting and this line running.
    EXPECT_GT(*booked, inThirtyMinutes - 120);
}

TEST_F(OrderListTest, BadListRequestsAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        httplib::Params params;
    };
    // Each case spoils one parameter of the valid request cId=1, iDisplayStart=0,
    // iDisplayLength=10; the refused lengths 0 and 100000 bound the page size on both sides.
    const Case cases[] = {
        {"no customer", {{"iDisplayStart", "0"}, {"iDisplayLength", "10"}}},
        {"malformed customer", {{"cId", "1x"}, {"iDisplayStart", "0"}, {"iDisplayLength", "10"}}},
        {"unknown customer", {{"cId", "99"}, {"iDisplayStart", "0"}, {"iDisplayLength", "10"}}},
        {"no start", {{"cId", "1"}, {"iDisplayLength", "10"}}},
        {"negative start", {{"cId", "1"}, {"iDisplayStart", "-1"}, {"iDisplayLength", "10"}}},
        {"empty page", {{"cId", "1"}, {"iDisplayStart", "0"}, {"iDisplayLength", "0"}}},
        {"huge page", {{"cId", "1"}, {"iDisplayStart", "0"}, {"iDisplayLength", "100000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answer answer = get("Order/GetCurrentStroke", c.params);
        // A refusal still answers HTTP 200 and carries Code 0 in the body.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["Code"], 0);
        EXPECT_FALSE(answer.json["Message"].get<std::string>().empty());
        // The refusal has no rows key at all, not an empty one.
        EXPECT_FALSE(answer.json.contains("aaData"));
    }
}

TEST_F(OrderListTest, TheDetailIsOneRecordOfEveryDetailKeyAsText) {
    nlohmann::json order = detail("enterprise", kEnterpriseFinished);
    // The detail is the bare record, with no Code wrapper around it.
    EXPECT_FALSE(order.contains("Code"));
    // The detail has exactly 51 keys, so adding or dropping one fails here.
    EXPECT_EQ(order.size(), 51U);
    EXPECT_EQ(order["O_ID"], kEnterpriseFinished);
    for (const auto& [key, value] : order.items()) {
        // O_ID is the only key that is not text.
        if (key != "O_ID") {
            EXPECT_TRUE(value.is_string()) << key;
        }
    }
    EXPECT_EQ(order["O_AMOUNT"], "128.50");
    EXPECT_EQ(order["O_MILEAGEFEE"], "52.50");
    EXPECT_EQ(order["O_COSTCENTER"], "市场部");
    EXPECT_EQ(order["D_NAME"], "王建国");
    EXPECT_EQ(order["V_PLATES"], "沪A·D1234");
    // An absent cancel fee is empty text, while an absent score is "0".
    EXPECT_EQ(order["O_CANCELFEE"], "");
    EXPECT_EQ(order["O_SCORE"], "0");

    nlohmann::json personal = detail("personal", kPersonalUnsettled);
    EXPECT_EQ(personal["O_ID"], kPersonalUnsettled);
    EXPECT_EQ(personal["O_ISSHOWCOUPON"], "0");
    // An empty face value means no coupon, which feesLessCoupon counts as zero.
    EXPECT_EQ(personal["O_FACEVALUE"], "");
    // The stand-in's own keys stay inside.
    EXPECT_FALSE(personal.contains("fareBeforeCoupon"));
    EXPECT_FALSE(personal.contains("PU_ID"));
}

TEST_F(OrderListTest, ADetailOfAnUnknownOrMalformedIdIsRefused) {
    struct Case {
        const char* path;
        httplib::Params params;
    };
    // Two cases cross the editions with ids that each exist in the other one; the rest use an
    // unknown id, the wrong key, an id with a space in it and no id at all.
    const Case cases[] = {
        {"Order/GetByInfo", {{"oId", "999"}}},
        // Each edition knows only its own orders.
        {"Order/GetByInfo", {{"oId", "5011"}}},
        {"PersonalOrder/GetByInfo", {{"poid", "1012"}}},
        // The personal detail reads "poid", not "oId".
        {"PersonalOrder/GetByInfo", {{"oId", "5011"}}},
        {"Order/GetByInfo", {{"oId", "10 12"}}},
        {"Order/GetByInfo", {}},
    };
    for (const Case& c : cases) {
        // The trace shows only the path, so several cases share the same label.
        SCOPED_TRACE(c.path);
        Answer answer = get(c.path, c.params);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["Code"], 0);
        EXPECT_FALSE(answer.json["Message"].get<std::string>().empty());
        EXPECT_FALSE(answer.json.contains("O_ID"));
    }
}

TEST_F(OrderListTest, ACancelledOrderLeavesTheCurrentListForTheHistory) {
    // The cancellation must succeed before the lists are checked.
    ASSERT_EQ(cancel("enterprise", kEnterpriseAccepted)["Code"], 1);
    auto ids = [this](const char* path) {
        std::set<long long> found;
        // A length of 100 reads the whole list in one page.
        nlohmann::json page = listPage(path, "cId", 1, 0, 100);
        for (const auto& row : page["aaData"]) {
            found.insert(row["O_ID"].get<long long>());
        }
        return found;
    };
    EXPECT_EQ(ids("Order/GetCurrentStroke").count(kEnterpriseAccepted), 0U);
    // The cancelled order appears exactly once, and in the history only.
    EXPECT_EQ(ids("Order/GetHistoryTravel").count(kEnterpriseAccepted), 1U);
    EXPECT_EQ(detail("enterprise", kEnterpriseAccepted)["O_ORDERSTATUS"], "订单取消");
}

}  // namespace
}  // namespace servicetest
