/*
 * Drives the airport transfer form through the shared TransferFormTest fixture. The tests open it
 * with or without an approver, switch between its two direction segments, tap its rows to reach
 * the pickers, and walk the next button and the order it builds. Each test opens the form first,
 * because the fixture's helpers act on that form and on the home stack it is pushed onto. The
 * segment chooses the prompts, which row opens the airport picker, the service type sent (4 or 5)
 * and the order's time key. Segment 0 collects a rider at the airport and segment 1 takes one
 * there. Switching segments wipes the flight, the places and the estimate.
 */
#include "booking_enterprise/PlaneAirController.h"

#include <gtest/gtest.h>

#include "TransferFormTest.h"
#include "common/Common.h"
#include "places/ChooicePlaneAirController.h"
#include "places/CurrentPositionController.h"
#include "places/NowAddressViewController.h"
#include "places/PlaneAddressController.h"

// The airport form: both directions, the flight, the checks in their order and the 24-key order.
namespace {

using namespace booking_enterprise_test;
using AirportTest = TransferFormTest<booking_enterprise::PlaneAirController>;

// The time handed to the form together with the flight number; it must come back unchanged under
// the direction's time key in the order.
constexpr const char* kLanding = "2026-12-12 18:30";

TEST_F(AirportTest, OpensInAirportPickUpWithTheFlightRowUnderThePeople) {
    // Both layouts are checked: with an approver the flight row sits one point under the approver
    // row, otherwise one point under the rider row.
    for (bool approval : {false, true}) {
        SCOPED_TRACE(approval);
        open(approval);
        // The levels request carries service type 4, the collecting direction's, because the form
        // opens on segment 0.
        EXPECT_EQ(harness.lastParameters(kLevelsPath),
                  (http::Parameters{{"cId", "1"}, {"servicetype", "4"}, {"bId", "1"}}));
        EXPECT_EQ(form->segmentControl()->segmentTitles(),
                  (std::vector<std::string>{"接机", "送机"}));
        EXPECT_EQ(pickUpText(), "请选择机场地点");
        EXPECT_EQ(destinationText(), "请选择目的地");
        EXPECT_EQ(form->planeLabel()->text(), "请填写航班号");
        const auto& rows = *form->rows();
        const auto& above = approval ? rows.approverRow() : rows.riderRow();
        EXPECT_EQ(form->flightRow()->frame().y(), above->frame().maxY() + 1);
        EXPECT_EQ(rows.timeRow()->frame().y(), form->flightRow()->frame().maxY() + 1);
        // The time row starts at the common one-hour-ahead time, so an untouched form books an
        // hour out.
        EXPECT_EQ(rows.timeLabel()->text(), common::Common::postOneHourTime());
    }
}

TEST_F(AirportTest, TheRowsOpenTheAirportPickerTheAddressPickerAndTheFlightChooserByDirection) {
    open();
    // In mode 0 only the pick-up row is the airport; in mode 1 only the destination is. The other
    // row opens the ordinary address picker.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        switchSegment(mode);
        EXPECT_EQ(pickUpText(), mode == 0 ? "请选择机场地点" : "请选择上车地点");
        EXPECT_EQ(destinationText(), mode == 0 ? "请选择目的地" : "请选择机场地点");
        for (bool pickUpRow : {true, false}) {
            ASSERT_TRUE(tapToOpen(pickUpRow ? *form->rows()->pickUpRow()
                                            : *form->rows()->destinationRow()));
            driver().settle();
            auto airports = std::dynamic_pointer_cast<places::PlaneAddressController>(
                home->topViewController());
            // The cast succeeds exactly when the tapped row is the airport side: pick-up in mode
            // 0, destination in mode 1.
            EXPECT_EQ(bool(airports), pickUpRow == (mode == 0));
            if (airports) {
                // The airport picker is put in search mode and scoped to city id 1, the same id
                // the levels request carried.
                EXPECT_TRUE(airports->searchType);
                EXPECT_EQ(airports->ct_ID, "1");
            } else {
                EXPECT_TRUE(std::dynamic_pointer_cast<places::NowAddressViewController>(
                    home->topViewController()));
            }
            // Each picker is closed before the next tap, so topViewController is always the screen
            // that tap pushed.
            leavePicker();
        }
        ASSERT_TRUE(driver().tapView(*form->flightRow()));
        driver().settle();
        auto flight =
            std::dynamic_pointer_cast<places::ChooicePlaneAirController>(home->topViewController());
        ASSERT_TRUE(flight);
        EXPECT_EQ(flight->planeType, mode == 0);  // a landing time when collecting the rider
        // The delegate is held weakly; lock() must yield this very form, or the chosen flight
        // would not reach it.
        EXPECT_EQ(flight->delegate.lock().get(), form.get());
        leavePicker();
    }
}

TEST_F(AirportTest, TheCityChooserListsTheCitiesOfTheDirectionsType) {
    open();
    for (int mode : {0, 1}) {
        switchSegment(mode);
        form->addChoiceClick();
        driver().settle();
        auto chooser =
            std::dynamic_pointer_cast<places::CurrentPositionController>(home->topViewController());
        ASSERT_TRUE(chooser);
        // The city list is keyed by the direction's type, 4 for collecting and 5 for taking, the
        // same numbers the estimate sends as service type.
        EXPECT_EQ(chooser->chooiceAddressType(), mode == 0 ? 4 : 5);
        leavePicker();
    }
}

// The flight is asked for before the places, and the located city before everything.
TEST_F(AirportTest, NextChecksTheCityTheApproverTheFlightThePlacesThenTheEstimate) {
    // Each case fills everything except the items its flags leave false, so the expected toast
    // names the first check that fails.
    struct Case {
        const char* name;
        int mode;
        const char* city;
        bool approval;
        bool flight;
        bool pickUp;
        bool destination;
        const char* toast;
    };
    // The cases follow the order of the checks. An unserved city (CityId 0) is refused even with
    // everything filled, and the flight is asked for even when no place is chosen either.
    const Case cases[] = {
        {"city not served", 0, R"({"CityId": 0})", false, true, true, true, "当前城市未开通服务"},
        {"no approver", 0, kShanghai, true, true, true, true, "请输入审批人"},
        {"no flight, no places", 0, kShanghai, false, false, false, false, "请填写航班号"},
        {"no airport", 0, kShanghai, false, true, false, true, "请选择机场地点"},
        {"no destination", 0, kShanghai, false, true, true, false, "请选择目的地"},
        {"no address to start at", 1, kShanghai, false, true, false, true, "请选择上车地点"},
        {"no airport to end at", 1, kShanghai, false, true, true, false, "请选择机场地点"},
        {"no estimate", 1, kShanghai, false, true, true, true, "计费规则为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.approval, kTwoLevels, c.city);
        switchSegment(c.mode);
        if (c.flight) {
            // The flight and time arrive as the flight chooser would deliver them.
            form->reloadplaneCustomNumber_AndtimeString("MU5101", kLanding);
        }
        // The last argument is false only in the no-estimate case, where both places are chosen
        // but next must stop for lack of an estimate.
        chooseSides(c.mode, kHongqiaoAirport, c.pickUp, c.destination,
                    std::string(c.toast) != "计费规则为空");
        expectNextRefused(c.toast);
    }
}

TEST_F(AirportTest, TheEstimateSendsTheRoutesFiguresWithTheCompanyLast) {
    open();
    // The route figures 18000 and 2400 reappear below as D_ID and C_ID.
    chooseBothAndEstimate(kHongqiaoAirport, 18000, 2400);
    // The booking coordinates are the device's fix printed with six decimals (31.23 becomes
    // 31.230000), not the airport. The order coordinates are the destination's, and B_ID comes
    // last.
    EXPECT_EQ(harness.lastParameters(kEstimatePath),
              (http::Parameters{{"VL_ID", "1"},
                                {"C_ID", "2400"},
                                {"CT_ID", "1"},
                                {"D_ID", "18000"},
                                {"O_BOOKEDTIME", form->rows()->timeLabel()->text()},
                                {"O_BOOKINGLAT", "31.230000"},
                                {"O_BOOKINGLONG", "121.473000"},
                                {"O_ORDERLAT", kPeoplesSquare.lat},
                                {"O_ORDERLONG", kPeoplesSquare.lng},
                                {"O_SERVICETYPE", "4"},
                                {"B_ID", "1"}}));
    // The typed form of the same parameters keeps the service type numeric and the vehicle level a
    // string, where the flat map holds both as text.
    auto typed = form->estimateParameters({18000, 2400});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["O_SERVICETYPE"].is_number_integer());
    EXPECT_TRUE((*typed)["VL_ID"].is_string());
}

TEST_F(AirportTest, TheOrderCarriesTheFlightWithTheDirectionsTimeKeyAndTheAirportsId) {
    struct Case {
        int mode;
        const char* timeKey;
        int type;
        const char* bookingAddress;
        const char* orderAddress;
    };
    // Mode 0 sends O_LANDINGDATE and type 4 with the airport as booking address; mode 1 sends
    // O_DEPARTUREDATE and type 5 with the airport as order address.
    const Case cases[] = {
        {0, "O_LANDINGDATE", 4, "上海虹桥国际机场", "人民广场"},
        {1, "O_DEPARTUREDATE", 5, "人民广场", "上海虹桥国际机场"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open();
        switchSegment(c.mode);
        form->reloadplaneCustomNumber_AndtimeString("MU5101", kLanding);
        // The flight label joins the number and the time with two spaces.
        EXPECT_EQ(form->planeLabel()->text(), std::string("MU5101  ") + kLanding);
        // Terminal id 2 chosen with the airport is what later fills TSH_ID.
        chooseTerminal(kHongqiaoAirport, "2");
        nextRoute(18000, 2400);
        // The estimate answer is registered before the address is chosen, so it is ready when
        // deliverRoutes and deliver flush the pending replies.
        harness.answer(kEstimatePath, kEstimate);
        chooseAddress(kPeoplesSquare);
        deliverRoutes();
        deliver();
        EXPECT_EQ(sent(kEstimatePath, "O_SERVICETYPE"), std::to_string(c.type));
        auto reason = goOn();
        ASSERT_TRUE(reason);
        const auto& messdic = reason->messdic;
        // The order keeps the common key order, then appends the flight number, the direction's
        // time key and the terminal id in that order.
        EXPECT_EQ(keysOf(messdic), orderKeysFollowedBy({"O_FLIGHTNUMBER", c.timeKey, "TSH_ID"}));
        EXPECT_EQ(messdic["O_SERVICETYPE"], c.type);
        EXPECT_EQ(messdic["O_FLIGHTNUMBER"], "MU5101");
        EXPECT_EQ(messdic[c.timeKey], kLanding);
        EXPECT_EQ(messdic["TSH_ID"], "2");
        EXPECT_EQ(messdic["O_BOOKINGADDRESS"], c.bookingAddress);
        EXPECT_EQ(messdic["O_ORDERADDRESS"], c.orderAddress);
        // The order's pick-up is the place itself, where the estimate had the device's.
        const auto& pickUp = c.mode == 0 ? kHongqiaoAirport : kPeoplesSquare;
        EXPECT_EQ(messdic["O_BOOKINGLAT"], pickUp.lat);
        EXPECT_EQ(messdic["O_BOOKINGLONG"], pickUp.lng);
        // The values handed on to the next screen repeat the service type and distance as sent,
        // with BaseFee taken from the estimate answer.
        EXPECT_EQ(reason->handedOn.O_SERVICETYPE, std::to_string(c.type));
        EXPECT_EQ(reason->handedOn.distance, "18000");
        EXPECT_EQ(reason->handedOn.BaseFee, "12.00");
    }
}

// A landing time chosen for a pick-up must never go out as a drop-off's take-off time.
TEST_F(AirportTest, SwitchingTheDirectionClearsTheFlightThePlacesAndTheEstimate) {
    open();
    // A flight and an estimate are in place first, so the switch has something to clear.
    form->reloadplaneCustomNumber_AndtimeString("MU5101", kLanding);
    chooseBothAndEstimate(kHongqiaoAirport);
    ASSERT_TRUE(form->estimate()->isPresent());
    switchSegment(1);
    EXPECT_EQ(form->planeLabel()->text(), "请填写航班号");
    EXPECT_TRUE(form->planenumber.empty());
    EXPECT_TRUE(form->planeTime.empty());
    EXPECT_EQ(pickUpText(), "请选择上车地点");
    EXPECT_EQ(destinationText(), "请选择机场地点");
    EXPECT_FALSE(form->estimate()->isPresent());
    // With no estimate, all three shown fees fall back to zero.
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    // Next stops at the very first check, the flight, which shows the flight was cleared and not
    // merely relabelled.
    form->nextClick();
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"请填写航班号"});
}

TEST_F(AirportTest, AnAirportOfAnotherCityIsRefusedAndKeepsNoId) {
    open();
    // Terminal id 5 belongs to an airport in another city, so the alert refuses it.
    chooseTerminal(kCapitalAirport, "5");
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].message, "请选择同一城市的地址");
    EXPECT_EQ(pickUpText(), "请选择机场地点");
    // Nothing of the refused airport is kept, and no route request goes out to the map search.
    EXPECT_TRUE(form->TS_STATIONLONG.empty());
    EXPECT_TRUE(form->ts_id.empty());
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

TEST_F(AirportTest, AConfirmedLaterTimeIsPricedAgainOverTheKeptRoute) {
    open();
    chooseBothAndEstimate(kHongqiaoAirport);
    ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
    // Five hours ahead, so the time differs from the one-hour default.
    auto later = foundation::Date::now().addingSeconds(5 * 3600);
    ASSERT_TRUE(driver().pickDate(later));
    // The answer is queued before confirming, because confirming sends the estimate request.
    harness.answer(kEstimatePath, kEstimate);
    ASSERT_TRUE(driver().tapText("确定时间"));
    deliver();
    // Only one map request overall: the new time is priced over the route already found, while the
    // estimate is asked for twice.
    EXPECT_EQ(mapkit::MapScript::requests().size(), 1u);
    EXPECT_EQ(harness.requestCount(kEstimatePath), 2u);
    EXPECT_EQ(sent(kEstimatePath, "O_BOOKEDTIME"), form->rows()->timeLabel()->text());
    EXPECT_NE(form->rows()->timeLabel()->text(), common::Common::postOneHourTime());
    EXPECT_TRUE(form->estimate()->isPresent());
}

}  // namespace
