// The rules a coupon states beyond its minimum amount: the days of use and the kinds of order it
// applies to, checked against the order's booked day and service type.

#include <gtest/gtest.h>

#include "service/CouponRules.h"

namespace {

using service::CouponRules;

TEST(CouponRulesTest, ACouponAppliesOnlyOnItsDaysAndToItsKindsOfOrder) {
    // Rules are keyed by coupon kind PV_ID. Weekdays count Sunday as 0 and Saturday as 6, so kind
    // 3 accepts only weekend trips. Kind 4 must meet both of its rules, and kind 1 has no entry at
    // all.
    const nlohmann::json rules = nlohmann::json::parse(R"([
        {"PV_ID": 2, "serviceTypes": ["接机订单", "送机订单"]},
        {"PV_ID": 3, "weekdays": [6, 0]},
        {"PV_ID": 4, "weekdays": [1], "serviceTypes": ["接机订单"]}])");
    // Each expected refusal quotes the coupon's PV_INSTRUCTIONS text, which is why every case
    // gives its coupon one.
    auto coupon = [](int kind, const char* instructions) {
        return nlohmann::json{{"PV_ID", kind}, {"PV_INSTRUCTIONS", instructions}};
    };
    auto order = [](const char* booked, const char* type) {
        return nlohmann::json{{"O_BOOKEDTIME", booked}, {"O_SERVICETYPE", type}};
    };
    struct Case {
        const char* what;
        nlohmann::json coupon;
        nlohmann::json order;
        const char* refusal;  // nullptr: it applies
    };
    // The 23:59 and 00:00 cases test the edges of the weekend. An empty booked time fails a
    // weekday rule. A kind without rules passes even with an unreadable time, so the time is never
    // needed for it.
    const Case cases[] = {
        {"weekend coupon on a Monday", coupon(3, "周六、周日用车"),
         order("2025-06-09 08:40", "随叫随到"), "该优惠券限周六、周日用车使用"},
        {"weekend coupon on a Saturday", coupon(3, "周六、周日用车"),
         order("2025-06-07 23:59", "随叫随到"), nullptr},
        {"weekend coupon on a Sunday", coupon(3, "周六、周日用车"),
         order("2025-06-08 00:00", "预约用车"), nullptr},
        {"weekend coupon, no booked time", coupon(3, "周六、周日用车"), order("", "随叫随到"),
         "该优惠券限周六、周日用车使用"},
        {"airport coupon on a city trip", coupon(2, "接机、送机订单"),
         order("2025-06-09 08:40", "随叫随到"), "该优惠券限接机、送机订单使用"},
        {"airport coupon on a drop-off", coupon(2, "接机、送机订单"),
         order("2025-06-09 08:40", "送机订单"), nullptr},
        {"both rules, the day wrong", coupon(4, "周一接机"), order("2025-06-10 08:40", "接机订单"),
         "该优惠券限周一接机使用"},
        {"both rules, the type wrong", coupon(4, "周一接机"), order("2025-06-09 08:40", "送机订单"),
         "该优惠券限周一接机使用"},
        {"both rules met", coupon(4, "周一接机"), order("2025-06-09 08:40", "接机订单"), nullptr},
        {"a kind without rules", coupon(1, "个人用户"), order("bad time", "随叫随到"), nullptr},
    };
    // One checker serves every case.
    CouponRules check(rules);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto refusal = check.refusal(c.coupon, c.order);
        if (c.refusal) {
            EXPECT_EQ(refusal, c.refusal);
        } else {
            // gtest builds the streamed message only when the assertion fails, so *refusal is read
            // only when a refusal is present, and then it names that refusal.
            EXPECT_FALSE(refusal) << *refusal;
        }
    }
}

}  // namespace
