// Coupons on a finished personal order: the coupons it may use, deducting one (the amount goes
// down by its face value) and taking it off again (the amount comes back), and the refusals.

#include <gtest/gtest.h>

#include <set>

#include "OrderFixture.h"

namespace servicetest {
namespace {

class CouponOrderTest : public OrderFixture {
  protected:
    // Sends the order id as text and the coupon id exactly as given, so a case can pass a
    // malformed id such as "1a" unchanged. Only the parsed body comes back, and the HTTP status is
    // dropped.
    nlohmann::json deduct(long long order, const std::string& coupon) {
        return get("PersonalOrder/CouponDeDuction",
                   {{"oId", std::to_string(order)}, {"pvdId", coupon}})
            .json;
    }
    // Needs no coupon id: the clear acts on whatever coupon the order holds, and these tests never
    // give an order more than one.
    nlohmann::json clear(long long order) {
        return get("PersonalOrder/ClearCouponDeDuction", {{"oId", std::to_string(order)}}).json;
    }
    // Pages by offset and page size. Start 10 with length 10 asks for the rows after the first
    // ten; with 12 usable coupons that leaves 2.
    nlohmann::json usable(long long order, int start, int length) {
        return get("PersonalOrder/GetPreferentialVolumeByOId",
                   {{"oId", std::to_string(order)},
                    {"iDisplayStart", std::to_string(start)},
                    {"iDisplayLength", std::to_string(length)}})
            .json;
    }
    // The customer's coupons in a state, as the wallet lists them.
    long long couponCount(const std::string& state) {
        // Asks for one row but reads only iTotalRecords, the count of all the customer's coupons
        // in that state, so the page size does not change the result.
        return get("PersonalOrder/GetPreferentialVolumeForApp", {{"puid", "1"},
                                                                 {"state", state},
                                                                 {"iDisplayStart", "0"},
                                                                 {"iDisplayLength", "1"}})
            .json["iTotalRecords"]
            .get<long long>();
    }
};

TEST_F(CouponOrderTest, AnOrderOffersItsCustomersUnusedCouponsPageByPage) {
    nlohmann::json first = usable(kPersonalUnsettled, 0, 10);
    nlohmann::json second = usable(kPersonalUnsettled, 10, 10);
    // Both pages report 12, so iTotalRecords counts every usable coupon and not the rows of one
    // page.
    EXPECT_EQ(first["iTotalRecords"], 12);
    EXPECT_EQ(second["iTotalRecords"], 12);
    ASSERT_EQ(first["aaData"].size(), 10U);
    ASSERT_EQ(second["aaData"].size(), 2U);
    // Collecting ids across the two pages shows they do not overlap: 10 + 2 rows giving 12
    // distinct ids means no coupon appears twice.
    std::set<long long> ids;
    for (const auto* page : {&first, &second}) {
        for (const auto& coupon : (*page)["aaData"]) {
            EXPECT_EQ(coupon["PU_ID"], 1);
            EXPECT_EQ(coupon["PVD_STATE"], 2);
            ids.insert(coupon["PVD_ID"].get<long long>());
        }
    }
    EXPECT_EQ(ids.size(), 12U);

    // A deducted coupon leaves the usable list, so the total drops from 12 to 11.
    ASSERT_EQ(deduct(kPersonalUnsettled, "1")["Code"], 1);
    EXPECT_EQ(usable(kPersonalUnsettled, 0, 10)["iTotalRecords"], 11);
}

TEST_F(CouponOrderTest, ADeductedCouponLowersTheAmountAndClearingItRestoresIt) {
    // Read before deducting, so the later checks compare against the data's own count rather than
    // a fixed number.
    long long unused = couponCount("2");
    EXPECT_EQ(deduct(kPersonalUnsettled, "1"),
              (nlohmann::json{{"Code", 1}, {"Message", "优惠券使用成功"}}));
    // Worked figures: the order costs 86.00 without a coupon, coupon 1 is worth 20.00, and 86.00 −
    // 20.00 = 66.00.
    nlohmann::json discounted = detail("personal", kPersonalUnsettled);
    EXPECT_EQ(discounted["O_FACEVALUE"], "20.00");
    EXPECT_EQ(discounted["O_AMOUNT"], "66.00");
    EXPECT_EQ(couponCount("2"), unused - 1);

    EXPECT_EQ(clear(kPersonalUnsettled),
              (nlohmann::json{{"Code", 1}, {"Message", "优惠券已删除"}}));
    nlohmann::json restored = detail("personal", kPersonalUnsettled);
    // With no coupon the face value reads as empty text, not "0.00".
    EXPECT_EQ(restored["O_FACEVALUE"], "");
    EXPECT_EQ(restored["O_AMOUNT"], "86.00");
    EXPECT_EQ(couponCount("2"), unused);

    // Clearing again finds no coupon and is refused with Code 0, so a repeated clear is not
    // reported as a success.
    nlohmann::json again = clear(kPersonalUnsettled);
    EXPECT_EQ(again["Code"], 0);
    EXPECT_EQ(again["Message"], "该订单未使用优惠券");
    // Another coupon may be used now.
    EXPECT_EQ(deduct(kPersonalUnsettled, "7")["Code"], 1);
    // 86.00 − 66.00 means coupon 7 is also worth 20.00 on this order.
    EXPECT_EQ(detail("personal", kPersonalUnsettled)["O_AMOUNT"], "66.00");
}

TEST_F(CouponOrderTest, CouponsThatDoNotApplyAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        long long order;
        const char* coupon;
        const char* message;
    };
    const Case cases[] = {
        {"fare below the condition", kPersonalUnsettled, "2",
         "订单金额未满100元，不能使用该优惠券"},
        // A trip of Monday 2025-06-09 is no weekend trip.
        {"weekend coupon on a weekday", kPersonalUnsettled, "3", "该优惠券限周六、周日用车使用"},
        {"another customer's coupon", kPersonalUnsettled, "16", "优惠券不存在"},
        {"unknown coupon", kPersonalUnsettled, "99", "优惠券不存在"},
        {"used coupon", kPersonalUnsettled, "13", "该优惠券不可用"},
        {"expired coupon", kPersonalUnsettled, "15", "该优惠券不可用"},
        {"settled order", kPersonalSettled, "1", "订单已结算，不能更改优惠券"},
        {"unfinished order", kPersonalAccepted, "1", "订单未完成，不能使用优惠券"},
        {"unknown order", 999, "1", "订单不存在"},
        {"enterprise order", kEnterpriseFinished, "1", "订单不存在"},
        {"malformed coupon", kPersonalUnsettled, "1a", "参数格式不正确：pvdId"},
    };
    // Counted before the loop so that the final check proves no refused coupon was spent.
    long long unused = couponCount("2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json answer = deduct(c.order, c.coupon);
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_EQ(answer["Message"], c.message);
    }
    // After all eleven refusals the order keeps its original amount and an empty face value.
    EXPECT_EQ(detail("personal", kPersonalUnsettled)["O_AMOUNT"], "86.00");
    EXPECT_EQ(detail("personal", kPersonalUnsettled)["O_FACEVALUE"], "");
    EXPECT_EQ(couponCount("2"), unused);
}

TEST_F(CouponOrderTest, AnOrderTakesOneCouponAtATime) {
    // Coupon 4 is refused while coupon 1 is on the order, and the amount stays at 66.00. The first
    // coupon is kept, not replaced.
    ASSERT_EQ(deduct(kPersonalUnsettled, "1")["Code"], 1);
    nlohmann::json second = deduct(kPersonalUnsettled, "4");
    EXPECT_EQ(second["Code"], 0);
    EXPECT_EQ(detail("personal", kPersonalUnsettled)["O_AMOUNT"], "66.00");
    // A settled order keeps the coupon it was paid with.
    EXPECT_EQ(clear(kPersonalWithCoupon)["Code"], 0);
    // 126.00 is the settled order's amount, left as it was by the refused clear.
    EXPECT_EQ(detail("personal", kPersonalWithCoupon)["O_AMOUNT"], "126.00");
}

TEST_F(CouponOrderTest, TheCouponsOfAnUnknownOrderAreRefused) {
    // 1012 lies in the enterprise id range of the demo orders (1001 upward), so the personal query
    // refuses it just like the unknown 999 and the non-numeric "x".
    for (const char* order : {"999", "1012", "x"}) {
        SCOPED_TRACE(order);
        Answer answer = get("PersonalOrder/GetPreferentialVolumeByOId",
                            {{"oId", order}, {"iDisplayStart", "0"}, {"iDisplayLength", "10"}});
        EXPECT_EQ(answer.json["Code"], 0);
        // A refusal carries no aaData key at all, rather than an empty list.
        EXPECT_FALSE(answer.json.contains("aaData"));
    }
}

}  // namespace
}  // namespace servicetest
