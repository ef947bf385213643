/*
 * Tests the own-fleet order form reached after the driver chooser. The form is created with the
 * chosen driver, level and vehicle ids and the home's position, pushed on a home stack, and its
 * one opening request, the city id lookup, is answered or failed as a case sets. Cases set the
 * destination through the form's picker callback, then use "下一步", which checks the fields, asks
 * the open-order check and pushes the reason step with the order dictionary. Times are confirmed
 * through the time panel, and the posted order is read back from what was sent on the post path.
 */
#include "booking_enterprise/OwnOrderViewController.h"

#include <gtest/gtest.h>

#include "OwnFleetTest.h"
#include "common/Common.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "http/ScriptedAnswer.h"
#include "orders/OrderSuccessViewController.h"
#include "places/NowAddressViewController.h"

// The own-fleet order form: what it asks, its checks in order, its time rule and its order.
namespace {

using namespace booking_enterprise_test;
using booking_enterprise::OwnOrderViewController;
using booking_enterprise::UseCarReasonViewController;

class OwnOrderViewControllerTest : public OwnFleetTest {
  protected:
    // Opens the form as the driver chooser does; the city id answers `city` (none: it fails).
    void openForm(bool approval = false, const char* city = kShanghai) {
        // With approval the user must name an approver before going on.
        startHome(approval);
        own = OwnOrderViewController::create();
        // The ids are set as text, the way the driver chooser hands them; the order carries them
        // unchanged.
        own->D_ID = "21";
        own->VL_ID = "3";
        own->V_ID = "102";
        homePosition().handTo(*own);
        // A null city queues a connection failure instead of an answer.
        if (city) {
            harness.answer(kCityIdPath, city);
        } else {
            harness.transport().enqueue(
                kCityIdPath,
                http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
        }
        // show delivers the held city lookup, so the form has its city id, or the failure, once
        // open.
        show(own);
    }

    void chooseDestination() {
        // Calls the picker's callback directly with 东方明珠 at 31.239663, 121.499809 and both flags
        // false.
        own->reloadCityName_andLat_andLog_andaddType_city_andismark(
            "东方明珠", "31.239663", "121.499809", false, "上海市", false);
    }

    // "下一步" with the open-order check answered: the reason step, or none.
    std::shared_ptr<UseCarReasonViewController> goOn() {
        // Registered before nextClick so the open-order check is answered at deliver; the result
        // is null if the form pushed nothing.
        harness.answer(kOpenOrderPath, kNoOpenOrder);
        own->nextClick();
        deliver();
        return top<UseCarReasonViewController>();
    }

    // Confirms `date` in the time panel.
    void confirm(foundation::Date date) {
        // The time row opens the panel; "确定时间" confirms the picked date.
        ASSERT_TRUE(driver().tapView(*own->rows()->timeRow()));
        ASSERT_TRUE(driver().pickDate(date));
        ASSERT_TRUE(driver().tapText("确定时间"));
    }

    std::shared_ptr<OwnOrderViewController> own;
};

TEST_F(OwnOrderViewControllerTest, OpeningAsksOnlyForTheCityAndShowsTheHomesPickUp) {
    openForm();
    EXPECT_EQ(own->title(), "自有车辆");
    EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", "上海市"}}));
    // The own fleet has no level pager and no fees, and its opening asks for no level list.
    EXPECT_EQ(harness.requestCount(kLevelsPath), 0u);
    EXPECT_FALSE(own->levelPager());
    EXPECT_FALSE(own->fees());
    const auto& rows = *own->rows();
    EXPECT_EQ(rows.pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    // The time starts as the current time in the form's posting format.
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postNowTime());
    EXPECT_EQ(rows.riderNameLabel()->text(), "张伟");

    // The pick-up is the home's: its row opens nothing.
    ASSERT_TRUE(driver().tapView(*rows.pickUpRow()));
    driver().settle();
    EXPECT_EQ(home->topViewController(), own);
}

TEST_F(OwnOrderViewControllerTest, TheDestinationPickerHandsBackADestinationThatIsNotMeasured) {
    openForm();
    ASSERT_TRUE(driver().tapView(*own->rows()->destinationRow()));
    driver().settle();
    auto picker = top<places::NowAddressViewController>();
    ASSERT_TRUE(picker);
    // The picker opens in its plain mode with the form as its delegate.
    EXPECT_FALSE(picker->ismark);
    EXPECT_FALSE(picker->isSearchType);
    EXPECT_EQ(picker->delegate.lock().get(), own.get());
    ASSERT_TRUE(driver().back());
    driver().settle();

    // Whatever the flags say, the place is the destination.
    own->reloadCityName_andLat_andLog_andaddType_city_andismark("静安寺", "31.223500", "121.445700",
                                                                true, "上海市", true);
    EXPECT_EQ(own->rows()->destinationLabel()->text(), "静安寺");
    EXPECT_EQ(own->rows()->pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    EXPECT_EQ(own->mdLat, "31.223500");
    EXPECT_EQ(own->mdlng, "121.445700");
    // No route search was started: the destination's distance is never measured.
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

TEST_F(OwnOrderViewControllerTest, NextChecksTheFormInItsOrderBeforeAskingForOpenOrders) {
    struct Case {
        const char* name;
        bool approval;
        bool destination;
        const char* message;
    };
    // The pick-up is blanked in every case, so each case shows where its check stands: approver
    // first, then destination, then pick-up.
    const Case cases[] = {
        {"no approver, before the destination", true, false, "请输入审批人！"},
        {"no destination, before the pick-up", false, false, "请选择目的地"},
        {"no pick-up", false, true, "乘车地址为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openForm(c.approval);
        own->rows()->pickUpLabel()->setText("");
        if (c.destination) {
            chooseDestination();
        }
        own->nextClick();
        driver().settle();
        expectOneAlert(c.message);
        // A failed check sends no open-order request.
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);
        clearMessages();
    }
}

// Without the city's id the order would name no city: "下一步" waits for one, and asks again.
TEST_F(OwnOrderViewControllerTest, WithoutTheCitysIdNextAsksForItAgainInsteadOfGoingOn) {
    // nullptr makes the opening lookup fail; {"Code": 0} answers it without a CityId.
    for (const char* city : {static_cast<const char*>(nullptr), R"({"Code": 0})"}) {
        SCOPED_TRACE(city ? city : "the lookup failed");
        openForm(false, city);
        chooseDestination();
        clearMessages();
        // The retry that nextClick sends is answered with Shanghai.
        harness.answer(kCityIdPath, kShanghai);
        own->nextClick();
        deliver();
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"当前城市未开通服务"});
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);
        // Two lookups: the opening one and the retry; the open-order check waits.
        EXPECT_EQ(harness.requestCount(kCityIdPath), 2u);

        // With CT_ID now 1, the next "下一步" reaches the reason step.
        auto reason = goOn();
        ASSERT_TRUE(reason);
        EXPECT_EQ(reason->messdic["CT_ID"], "1");
        // Clears the transport so the next round counts its requests from its own opening.
        harness.transport().reset();
    }
}

TEST_F(OwnOrderViewControllerTest, TheOrderCarriesTheVehicleAndTheDriverAndNothingPriced) {
    openForm(true);
    chooseDestination();
    // Fills the approver's name and phone through the form's callback.
    own->loadName_andTelphone_andindexRow("孙强", "13811110003", 1);
    own->rows()->costCentreField()->setText("行政部");
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    auto guards = harness.requestCount(kGuardPath);
    ASSERT_TRUE(driver().tapText("下一步"));
    expectGuardAfter(guards);
    // Exactly one open-order request has gone out after the second tap; it is delivered next.
    ASSERT_TRUE(driver().tapText("下一步"));
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 1u);
    deliver();
    auto reason = top<UseCarReasonViewController>();
    ASSERT_TRUE(reason);
    EXPECT_TRUE(home->lastTransitionAnimated());

    const auto& messdic = reason->messdic;
    // The 21 order keys with V_ID and D_ID right after VL_ID, 23 keys in all.
    EXPECT_EQ(keysOf(messdic), orderKeysWithAfterLevel({"V_ID", "D_ID"}));
    // Every value is text, the ids included.
    for (const auto& item : messdic.items()) {
        EXPECT_TRUE(item.value().is_string()) << item.key();
    }
    EXPECT_EQ(messdic["VL_ID"], "3");
    EXPECT_EQ(messdic["V_ID"], "102");
    EXPECT_EQ(messdic["D_ID"], "21");
    EXPECT_EQ(messdic["CT_ID"], "1");
    EXPECT_EQ(messdic["O_SERVICETYPE"], "3");
    EXPECT_EQ(messdic["O_BOOKEDTIME"], common::Common::postNowTime());
    // O_PLACE* come from the home's nowAddress and latitude, O_BOOKING* from its address and
    // yuyuelng.
    EXPECT_EQ(messdic["O_PLACEADDRESS"], "上海市黄浦区人民大道100号");
    EXPECT_EQ(messdic["O_PLACELAT"], "31.230000");
    EXPECT_EQ(messdic["O_BOOKINGADDRESS"], "上海市黄浦区人民大道120号");
    EXPECT_EQ(messdic["O_BOOKINGLONG"], "121.473701");
    EXPECT_EQ(messdic["O_ORDERADDRESS"], "东方明珠");
    EXPECT_EQ(messdic["O_ORDERLAT"], "31.239663");
    EXPECT_EQ(messdic["O_CHECKER"], "孙强");
    EXPECT_EQ(messdic["O_CHECKERPHONE"], "13811110003");
    // The itinerary is sent as an empty string rather than left out.
    EXPECT_EQ(messdic["O_SPECIFICITINERARY"], "");
    EXPECT_EQ(messdic["O_COSTCENTER"], "行政部");
    EXPECT_EQ(messdic["O_WHETHERDESIGDRIVER"], "2");

    // The own fleet has no estimate: nothing priced travels on.
    const auto& values = reason->handedOn;
    EXPECT_FALSE(values.O_SERVICETYPE);
    EXPECT_FALSE(values.VL_ID);
    EXPECT_FALSE(values.O_Amount);
    EXPECT_FALSE(values.distance);
    EXPECT_FALSE(values.BaseFee);
}

// A city the lookup reported as not served does not stop an own-fleet order.
TEST_F(OwnOrderViewControllerTest, AnUnservedCityIsToldYetTheOrderGoesOnWithItsZero) {
    // Unlike an answer without a CityId, an explicit 0 is kept as the city id.
    openForm(false, R"({"CityId": 0})");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"当前城市未开通服务"});
    chooseDestination();
    auto reason = goOn();
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->messdic["CT_ID"], "0");
}

TEST_F(OwnOrderViewControllerTest, AnOpenOrderKeepsTheForm) {
    openForm();
    chooseDestination();
    // Code 2 from the open-order check means an open order exists.
    harness.answer(kOpenOrderPath, R"({"Code": 2, "Message": "有未接订单"})");
    own->nextClick();
    deliver();
    expectOneAlert("您当前存在未接订单,请先取消后再重新下单!");
    EXPECT_EQ(home->topViewController(), own);
}

TEST_F(OwnOrderViewControllerTest, AnyTimeFromTheCurrentMinuteOnIsTakenAndAnEarlierOneRefused) {
    openForm();
    // Times are compared at minute precision, as the label shows them.
    foundation::DateFormatter minutes("yyyy-MM-dd HH:mm");
    auto now = foundation::Date::now();
    auto later = now.addingSeconds(5 * 3600);
    auto between = now.addingSeconds(3600);

    confirm(later);
    EXPECT_EQ(own->rows()->timeLabel()->text(), minutes.format(later));
    // Confirming a time closes the panel.
    EXPECT_FALSE(own->timePanel());
    // The reference is the current time, not the time shown.
    confirm(between);
    EXPECT_EQ(own->rows()->timeLabel()->text(), minutes.format(between));
    // The current minute itself is accepted.
    confirm(now);
    EXPECT_EQ(own->rows()->timeLabel()->text(), minutes.format(now));
    EXPECT_TRUE(driver().alerts().empty());

    confirm(later);
    // A minute before now is refused, and the label keeps the last accepted time.
    confirm(now.addingSeconds(-60));
    expectOneAlert("您须选择大于当前时间后的时间");
    EXPECT_EQ(own->rows()->timeLabel()->text(), minutes.format(later));
}

TEST_F(OwnOrderViewControllerTest, ThePostedOrderOpensTheDispatchScreen) {
    openForm();
    chooseDestination();
    auto reason = goOn();
    ASSERT_TRUE(reason);
    harness.answer(kPostPath, R"({"Code": 1, "Message": "下单成功", "O_ID": 1019})");
    ASSERT_TRUE(driver().tapText("提交"));
    deliver();
    // The driver id and service type reach the post through the reason step unchanged.
    EXPECT_EQ(sent(kPostPath, "D_ID"), "21");
    EXPECT_EQ(sent(kPostPath, "O_SERVICETYPE"), "3");
    EXPECT_TRUE(top<orders::OrderSuccessViewController>());
}

}  // namespace
