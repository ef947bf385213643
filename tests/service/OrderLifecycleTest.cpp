// Orders along their road: the test hook that brings an order to any state with what each step
// writes, and the demo's progress that moves posted orders on by themselves.

#include <gtest/gtest.h>

#include "OrderFixture.h"
#include "service/DemoData.h"
#include "service/Money.h"
#include "service/OrderFields.h"
#include "service/OrderLifecycle.h"
#include "service/OrderRow.h"
#include "service/ServiceState.h"

namespace servicetest {
namespace {

using OrderLifecycleTest = OrderFixture;

// The sum of an order's fee items less its coupon, in cents.
long long feesLessCoupon(const nlohmann::json& order) {
    long long sum = 0;
    for (const char* key : service::OrderFields::feeKeys()) {
        sum += service::Money::parse(order[key].get<std::string>()).value();
    }
    std::string face = order["O_FACEVALUE"].get<std::string>();
    return sum - (face.empty() ? 0 : service::Money::parse(face).value());
}

// Each step moves the same order on from wherever the previous step left it, so the table runs in
// road order and ends in the finished state.
TEST_F(OrderLifecycleTest, TheHookBringsAnOrderThroughEveryStateWithWhatEachStepWrites) {
    struct Step {
        const char* state;
        // Whether O_STARTTIME is expected to be filled after this step; it first turns true at
        // 服务中.
        bool started;
        // Whether O_COMPLETETIME is expected to be filled; only the last step, 订单完成, sets it.
        bool finished;
    };
    const Step steps[] = {
        {"待出行", false, false}, {"已出发", false, false},  {"已抵达", false, false},
        {"服务中", true, false},  {"服务结束", true, false}, {"订单完成", true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        // The hook's answer carries the moved order. It is compared whole against a fresh detail
        // read, so the two views must agree key for key.
        nlohmann::json answer = moveOrder("enterprise", kEnterpriseNewOrder, step.state);
        // ASSERT rather than EXPECT, because every later step starts from the state this one
        // should have reached.
        ASSERT_EQ(answer["Code"], 1) << answer.dump();
        nlohmann::json order = detail("enterprise", kEnterpriseNewOrder);
        EXPECT_EQ(answer["order"], order);
        EXPECT_EQ(order["O_ORDERSTATUS"], step.state);
        // A driver is assigned by the first move and stays the same through every later state.
        EXPECT_EQ(order["D_NAME"], "王师傅");
        // Comparing a JSON value with "" yields true for any filled text, which is matched against
        // the step's flag.
        EXPECT_EQ(order["O_STARTTIME"] != "", step.started);
        EXPECT_EQ(order["O_COMPLETETIME"] != "", step.finished);
    }
    nlohmann::json finished = detail("enterprise", kEnterpriseNewOrder);
    // The parse yields whole cents, so 1200 below stands for 12.00; it is checked before being
    // dereferenced.
    auto amount = service::Money::parse(finished["O_AMOUNT"].get<std::string>());
    ASSERT_TRUE(amount.has_value()) << finished["O_AMOUNT"];
    // The economy level's base price, at least, and fee items that add up to the total exactly.
    EXPECT_GE(*amount, 1200);
    // The parsed fee items, less any coupon, must equal O_AMOUNT to the cent.
    EXPECT_EQ(feesLessCoupon(finished), *amount);
    // A finished enterprise order shows "1" here, while the finished personal order in the next
    // test shows "0".
    EXPECT_EQ(finished["O_ISSHOWCOUPON"], "1");
    // The start address is taken over from the booking address.
    EXPECT_EQ(finished["O_STARTADDRESS"], finished["O_BOOKINGADDRESS"]);
    EXPECT_NE(finished["O_MILEAGE"], "");
}

TEST_F(OrderLifecycleTest, AFinishedPersonalOrderAwaitsItsCouponWithTheFareAsItsAmount) {
    // 周杰's order is far from every vehicle; the hook still finds it a driver.
    ASSERT_EQ(moveOrder("personal", kPersonalNewOrder, "订单完成")["Code"], 1);
    // The hook must have filled in a driver even with no vehicle nearby.
    nlohmann::json order = detail("personal", kPersonalNewOrder);
    EXPECT_FALSE(order["D_NAME"].get<std::string>().empty());
    EXPECT_EQ(order["O_ISSHOWCOUPON"], "0");
    // Money::parse is given the JSON value directly here, unlike the string taken in
    // feesLessCoupon.
    EXPECT_EQ(feesLessCoupon(order), service::Money::parse(order["O_AMOUNT"]).value());
    // With only oId 5017 given, the coupon-clearing path answers Code 0.
    EXPECT_EQ(get("PersonalOrder/ClearCouponDeDuction", {{"oId", "5017"}}).json["Code"], 0);
}

TEST_F(OrderLifecycleTest, TheHookRefusesMovesThatNoOrderMakes) {
    struct Case {
        const char* what;
        const char* edition;
        long long id;
        const char* state;
    };
    // Each case breaks a different rule: a move against the road, a move out of a final state, a
    // state name that does not exist, a state of the other edition, cancelling once service has
    // begun, an id of 999 and an edition name the service does not know.
    const Case cases[] = {
        {"backwards", "enterprise", kEnterpriseFinished, "已出发"},
        {"out of a cancellation", "enterprise", kEnterpriseCancelled, "订单完成"},
        {"not a state", "enterprise", kEnterpriseAccepted, "已完成"},
        {"the other edition's state", "personal", kPersonalAccepted, "待出行"},
        {"cancel in service", "enterprise", kEnterpriseInService, "订单取消"},
        {"unknown order", "enterprise", 999, "已出发"},
        {"unknown edition", "business", kEnterpriseAccepted, "已出发"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json answer = moveOrder(c.edition, c.id, c.state);
        // A refusal is Code 0 with a message that is not empty, never an HTTP error.
        EXPECT_EQ(answer["Code"], 0);
        EXPECT_FALSE(answer["Message"].get<std::string>().empty());
    }
    // The refused moves left these orders in their former states.
    EXPECT_EQ(detail("enterprise", kEnterpriseFinished)["O_ORDERSTATUS"], "订单完成");
    EXPECT_EQ(detail("enterprise", kEnterpriseInService)["O_ORDERSTATUS"], "服务中");
}

TEST_F(OrderLifecycleTest, TheHookCancelsWithTheLateFeeAsACustomerWould) {
    // Cancelling through the hook from the departed state charges the same late fee a customer's
    // cancellation would.
    ASSERT_EQ(moveOrder("enterprise", kEnterpriseDeparted, "订单取消")["Code"], 1);
    nlohmann::json order = detail("enterprise", kEnterpriseDeparted);
    EXPECT_EQ(order["O_ORDERSTATUS"], "订单取消");
    // The fee is text with two decimals, as every money key in the detail is.
    EXPECT_EQ(order["O_CANCELFEE"], "50.00");
}

// Drives ServiceState and OrderLifecycle directly, without the HTTP fixture, and passes the clock
// in explicitly, so every step is deterministic.
TEST(OrderProgressTest, PostedOrdersMoveOnByThemselvesAndDemoOrdersStay) {
    service::ServiceState state(service::DemoData::load(ONDREL_SERVICE_DEMO_DATA));
    service::OrderTable& orders = state.orders(service::Edition::Enterprise);
    // insert assigns the id and answers the stored row; 1019 follows 1018, the largest demo
    // enterprise id.
    long long id = orders.insert({{"C_ID", 1},
                                  {"O_ORDERSTATUS", "未接订单"},
                                  {"O_SERVICETYPE", "随叫随到"},
                                  {"O_BOOKINGLAT", "31.230416"},
                                  {"O_BOOKINGLONG", "121.473701"},
                                  {"O_ORDERLAT", "31.234567"},
                                  {"O_ORDERLONG", "121.505000"},
                                  {"VL_ID", "2"}})["O_ID"];
    EXPECT_EQ(id, 1019);
    // A fixed epoch second, not the wall clock, so advanceDue sees exactly the elapsed time that
    // the test chooses.
    const std::time_t posted = 1'800'000'000;
    const long long step = 20;
    // Stamps the order's waiting state with the posted time, which is what advanceDue measures
    // elapsed time from.
    orders.update(
        id, [&](nlohmann::json& order) { service::OrderRow::setState(order, "未接订单", posted); });

    service::OrderLifecycle lifecycle(state);
    // At posted + 19, one second short of a step, the order must not move yet.
    lifecycle.advanceDue(posted + step - 1, step);
    EXPECT_EQ(orders.byId(id)["O_ORDERSTATUS"], "未接订单");
    const char* road[] = {"待出行", "已出发", "已抵达", "服务中", "服务结束", "订单完成"};
    std::time_t now = posted;
    // Each further 20 seconds moves the order exactly one state: posted + 20 reaches 待出行, + 40
    // 已出发, and so on, until + 120 reaches 订单完成.
    for (const char* expected : road) {
        now += step;
        lifecycle.advanceDue(now, step);
        EXPECT_EQ(orders.byId(id)["O_ORDERSTATUS"], expected);
    }
    // A finished order stays finished; the comfort level's fare is its base price and more.
    lifecycle.advanceDue(now + 10 * step, step);
    nlohmann::json finished = orders.byId(id);
    EXPECT_EQ(finished["O_ORDERSTATUS"], "订单完成");
    // VL_ID 2 was inserted above, and its base fee is 18.00.
    EXPECT_EQ(finished["O_BASEFEE"], "18.00");
    // OrderFields::detail turns the raw row into the detail form whose fee keys are text, which
    // feesLessCoupon reads.
    EXPECT_EQ(feesLessCoupon(service::OrderFields::detail(finished)),
              service::Money::parse(finished["O_AMOUNT"]).value());
    // Demo orders never moved.
    EXPECT_EQ(orders.byId(1017)["O_ORDERSTATUS"], "已出发");
    // 1018 is in the same waiting state as the posted order yet stays put, so advanceDue tells
    // posted orders apart by more than their state.
    EXPECT_EQ(orders.byId(1018)["O_ORDERSTATUS"], "未接订单");
}

}  // namespace
}  // namespace servicetest
