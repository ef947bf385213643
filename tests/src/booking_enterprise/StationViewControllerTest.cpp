/*
 * Exercises the station form through TransferFormTest. The segment control switches between two
 * directions; in each, the station side opens the station picker and the other side opens the
 * address picker. Once both places are chosen, the map is asked for one route, and its duration
 * and distance go into the estimate request. The estimate, the level paged to and the form's
 * service city then feed the order handed to the reason step. Switching direction or city clears
 * both places and the estimate.
 */
#include "booking_enterprise/StationViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TransferFormTest.h"
#include "booking_enterprise/BusRidViewController.h"
#include "common/Common.h"
#include "foundation/DateFormatter.h"
#include "foundation/UserDefaults.h"
#include "places/CityIds.h"
#include "places/CurrentPositionController.h"
#include "places/NowAddressViewController.h"
#include "places/PlaneAddressController.h"
#include "ui/BarButtonItem.h"

// The station form: both directions, their places and service types, the estimate and the order.
namespace {

using namespace booking_enterprise_test;
using StationTest = TransferFormTest<booking_enterprise::StationViewController>;

// The session guard's request; the tests count it to see when the form checks the session.
constexpr const char* kGuardPath = "Customer/WhetherQuit";

TEST_F(StationTest, OpensInStationPickUpWithTheUsersCityAndAnHourAhead) {
    open();
    // Service type 6 belongs to the pick-up direction, which is selected on open.
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"cId", "1"}, {"servicetype", "6"}, {"bId", "1"}}));
    EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", "上海市"}}));
    EXPECT_TRUE(home->lastTransitionAnimated());
    EXPECT_EQ(form->segmentControl()->segmentTitles(), (std::vector<std::string>{"接站", "送站"}));
    EXPECT_EQ(form->segmentControl()->selectedSegmentIndex(), 0);
    EXPECT_EQ(form->navigationItem()->titleView(), form->segmentControl());
    EXPECT_EQ(form->city().name(), "上海市");
    EXPECT_EQ(form->city().id(), "1");
    EXPECT_TRUE(driver().isTextVisible("上海市"));
    EXPECT_EQ(pickUpText(), "请选择站点");
    EXPECT_EQ(destinationText(), "请选择目的地");
    EXPECT_EQ(form->rows()->timeLabel()->text(), common::Common::postOneHourTime());
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    // No place has been chosen yet, so no route has been asked for.
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

TEST_F(StationTest, TheLevelListKeepsTheIndicatorUntilItAnswers) {
    // The form is pushed by hand rather than through open(), so the indicator can be read before
    // the answers are delivered.
    harness.delegate()->user = enterpriseUser(false);
    form = booking_enterprise::StationViewController::create();
    home = ui::NavigationController::create(ui::ViewController::create());
    driver().window().setRootViewController(home);
    driver().settle();
    // An empty level list still takes the indicator away and brings the not-served toast.
    harness.answer(kLevelsPath, "[]");
    harness.answer(kCityIdPath, kShanghai);
    home->push(form, false);
    driver().settle();
    EXPECT_TRUE(driver().isBusyIndicatorShown());
    deliver();
    EXPECT_FALSE(driver().isBusyIndicatorShown());
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"当前城市未开通服务"});
}

// The located city only tells the person it is not served: the station form orders in its own
// service city all the same.
TEST_F(StationTest, ALocatedCityNotServedIsToldButDoesNotStopTheOrder) {
    // A located city answered with CityId 0 is treated as not served.
    open(false, kTwoLevels, R"({"CityId": 0})");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"当前城市未开通服务"});
    chooseBothAndEstimate(kHongqiaoStation);
    auto reason = goOn();
    ASSERT_TRUE(reason);
    // The order still carries the form's service city id 1, not the located one.
    EXPECT_EQ(reason->messdic["CT_ID"], "1");
}

// Which picker each row opens, by direction: the station side lists the form city's stations.
TEST_F(StationTest, ThePlaceRowsOpenTheStationOrTheAddressPickerByDirection) {
    struct Case {
        int mode;
        bool pickUpRow;
        bool stationPicker;
    };
    // In mode 0 the pick-up row holds the station; in mode 1 the destination row does.
    const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {1, false, true}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.pickUpRow ? " pick-up" : " to"));
        switchSegment(c.mode);
        const auto& row = c.pickUpRow ? form->rows()->pickUpRow() : form->rows()->destinationRow();
        ASSERT_TRUE(tapToOpen(*row));
        driver().settle();
        auto top = home->topViewController();
        if (c.stationPicker) {
            auto picker = std::dynamic_pointer_cast<places::PlaneAddressController>(top);
            ASSERT_TRUE(picker);
            // The station picker is given searchType off and the form city's id 1.
            EXPECT_FALSE(picker->searchType);
            EXPECT_EQ(picker->ct_ID, "1");
            // Both pickers report back to the form through a weak delegate.
            EXPECT_EQ(picker->delegate.lock().get(), form.get());
        } else {
            auto picker = std::dynamic_pointer_cast<places::NowAddressViewController>(top);
            ASSERT_TRUE(picker);
            EXPECT_FALSE(picker->ismark);
            EXPECT_EQ(picker->chooiceCityName, "上海市");
            EXPECT_EQ(picker->delegate.lock().get(), form.get());
        }
        // Each case goes back to the form before the next tap.
        leavePicker();
    }
}

// A service city without an id (a customer record without `CT_ID`, a city chosen without one)
// is found by its name in the station picker, which never waits on the form: it lists the
// city's stations, or its empty list when it has no name to ask with, and its back button
// returns to the form.
TEST_F(StationTest, TheStationPickerFindsACityWithoutAnIdByItsName) {
    // The look-up's answer for a city whose id is 2.
    constexpr const char* kBeijing = R"({"Code": 1, "Message": "查询成功", "CityId": 2})";
    struct Case {
        const char* label;
        std::optional<std::string> userCityId;
        std::optional<std::string> userCityName;
        // A city the person chose without an id, in place of the user's.
        const char* chosenCity;
        // The look-up's answer; none when nothing is asked.
        const char* lookUp;
        std::optional<std::string> stationsCity;
    };
    // In the first case, the form's look-up of the located 上海市 has already given id 1, so the
    // picker asks nothing more. In the last case, there is no name to look up and no stations to
    // ask for.
    const Case cases[] = {
        // The form's own look-up of the located 上海市 told its id.
        {"a customer without a city id", std::nullopt, "上海市", nullptr, nullptr, "1"},
        {"a customer of another city without its id", std::nullopt, "北京市", nullptr, kBeijing,
         "2"},
        {"a city chosen without an id", "1", "上海市", "北京市", kBeijing, "2"},
        {"a customer without a city", std::nullopt, std::nullopt, nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto user = enterpriseUser(false);
        user->CT_ID = c.userCityId;
        user->CT_NAME = c.userCityName;
        // Clearing the requests and the cached city ids lets each case count its own look-ups, and
        // keeps it from reusing an id found in an earlier case.
        harness.transport().reset();
        places::CityIds::forgetAll();
        openForm({.user = user});
        if (c.chosenCity) {
            // Passing no id leaves the chosen city to be found by its name.
            form->reloadCityName_AndCityId(c.chosenCity, std::nullopt);
            driver().settle();
        }
        if (c.lookUp) {
            harness.answer(kCityIdPath, c.lookUp);
        }
        // Queued in every case; in the last case no stations request is made, so this answer goes
        // unused.
        harness.answer(kStationsPath, R"([{"TS_ID": 6, "TS_MACHINESTATIONNAME": "南站"}])");
        ASSERT_TRUE(driver().tapView(*form->rows()->pickUpRow()));
        driver().waitForAnimationToEnd();
        ASSERT_TRUE(
            std::dynamic_pointer_cast<places::PlaneAddressController>(home->topViewController()));
        // Delivers in rounds until nothing is left, because an answered look-up can send a further
        // request.
        while (harness.transport().deliverAll() > 0) {
            driver().settle();
        }
        EXPECT_FALSE(driver().isBusyIndicatorShown());
        // The form's own look-up of the located city, then the picker's.
        const auto lookUps = harness.transport().requestsTo(kCityIdPath);
        // The form's look-up of the located city is always there; a second one appears only when
        // the picker has to find the city by name.
        ASSERT_EQ(lookUps.size(), c.lookUp ? 2u : 1u);
        if (c.lookUp) {
            EXPECT_EQ(lookUps[1].parameters,
                      (http::Parameters{{"name", c.chosenCity ? c.chosenCity : "北京市"}}));
        }
        const auto asked = harness.transport().requestsTo(kStationsPath);
        // When no city id was found, no stations request is made and the picker's list stays
        // empty.
        ASSERT_EQ(asked.size(), c.stationsCity ? 1u : 0u);
        if (c.stationsCity) {
            EXPECT_EQ(asked[0].parameters,
                      (http::Parameters{
                          {"ctId", *c.stationsCity}, {"machineStationType", "2"}, {"name", ""}}));
        }
        EXPECT_EQ(driver().isTextVisible("南站"), c.stationsCity.has_value());
        ASSERT_TRUE(driver().back());
        driver().waitForAnimationToEnd();
        EXPECT_EQ(home->topViewController(), form);
    }
}

// The route's seconds go under "C_ID" (never the customer's id) and the service type is the
// direction's, as a number.
TEST_F(StationTest, TheEstimateSendsTheRoutesDurationAndTheDirectionsTypeInItsKeyOrder) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        open();
        switchSegment(mode);
        auto searches = mapkit::MapScript::requests().size();
        // The figures 18000 and 2400 come back under D_ID and C_ID respectively, as the checks
        // below show.
        chooseBothAndEstimate(kHongqiaoStation, 18000, 2400);
        ASSERT_EQ(mapkit::MapScript::requests().size(), searches + 1);
        const auto& plan = mapkit::MapScript::requests().back().plan;
        const auto& from = mode == 0 ? kHongqiaoStation : kPeoplesSquare;
        // The route starts at the station in mode 0 and at the address in mode 1.
        EXPECT_DOUBLE_EQ(plan.from.latitude, std::stod(from.lat));
        EXPECT_EQ(sentKeys(kEstimatePath),
                  (std::vector<std::string>{"VL_ID", "C_ID", "CT_ID", "D_ID", "B_ID",
                                            "O_BOOKEDTIME", "O_BOOKINGLAT", "O_BOOKINGLONG",
                                            "O_ORDERLAT", "O_ORDERLONG", "O_SERVICETYPE"}));
        EXPECT_EQ(sent(kEstimatePath, "C_ID"), "2400");
        EXPECT_EQ(sent(kEstimatePath, "D_ID"), "18000");
        EXPECT_EQ(sent(kEstimatePath, "CT_ID"), "1");
        // O_BOOKINGLAT is the device's latitude in both directions, not the pick-up place's.
        EXPECT_EQ(sent(kEstimatePath, "O_BOOKINGLAT"), "31.230000");  // the device's
        const auto& to = mode == 0 ? kPeoplesSquare : kHongqiaoStation;
        EXPECT_EQ(sent(kEstimatePath, "O_ORDERLAT"), to.lat);
        // The typed parameters hold the service type as a number, 6 or 7, while every sent value
        // is text.
        auto typed = form->estimateParameters({18000, 2400});
        ASSERT_TRUE(typed);
        EXPECT_EQ((*typed)["O_SERVICETYPE"], mode == 0 ? 6 : 7);
        EXPECT_TRUE((*typed)["C_ID"].is_string());
        // The station form shows three fees.
        EXPECT_EQ((std::vector<std::string>{"12.00", "0.50", "2.80"}), shownFees());
        EXPECT_TRUE(form->estimate()->isPresent());
        clearMessages();
    }
}

TEST_F(StationTest, TheOrderNamesTheStationOnItsSideAndCarriesTheDirectionsType) {
    struct Case {
        int mode;
        const char* bookingAddress;
        const char* bookingLat;
        const char* orderAddress;
        const char* orderLat;
        int type;
    };
    // The station's name and latitude sit on the booking side in mode 0 and on the order side in
    // mode 1.
    const Case cases[] = {
        {0, "上海虹桥站", "31.194300", "人民广场", "31.231706", 6},
        {1, "人民广场", "31.231706", "上海虹桥站", "31.194300", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open();
        switchSegment(c.mode);
        form->rows()->costCentreField()->setText("行政部");
        chooseBothAndEstimate(kHongqiaoStation);
        auto reason = goOn();
        ASSERT_TRUE(reason);
        // The open-order check is asked with the customer's id only.
        EXPECT_EQ(harness.lastParameters(kOpenOrderPath), (http::Parameters{{"cId", "1"}}));
        const auto& messdic = reason->messdic;
        EXPECT_EQ(keysOf(messdic), kOrderKeys);
        EXPECT_EQ(messdic["O_SERVICETYPE"], c.type);  // a number
        EXPECT_EQ(messdic["CT_ID"], "1");
        EXPECT_EQ(messdic["O_BOOKINGADDRESS"], c.bookingAddress);
        EXPECT_EQ(messdic["O_BOOKINGLAT"], c.bookingLat);
        EXPECT_EQ(messdic["O_ORDERADDRESS"], c.orderAddress);
        EXPECT_EQ(messdic["O_ORDERLAT"], c.orderLat);
        // O_PLACELAT stays the device's latitude whichever way the trip goes.
        EXPECT_EQ(messdic["O_PLACELAT"], "31.230000");
        EXPECT_EQ(messdic["O_CHECKER"], "审批人");
        EXPECT_EQ(messdic["O_CHECKERPHONE"], "");
        EXPECT_EQ(messdic["O_COSTCENTER"], "行政部");
        // The reason step gets the type as text, unlike messdic, together with the route's 2400
        // seconds and the amount.
        EXPECT_EQ(reason->handedOn.O_SERVICETYPE, std::to_string(c.type));
        EXPECT_EQ(reason->handedOn.duration, "2400");
        EXPECT_EQ(reason->handedOn.O_Amount, "35.60");
    }
}

TEST_F(StationTest, NextChecksTheApproverThenEachSideThenTheEstimate) {
    struct Case {
        const char* name;
        int mode;
        bool approval;
        bool pickUp;
        bool destination;
        bool estimate;
        const char* toast;
    };
    // The approver case has both places and the estimate in place, so the approver check comes
    // before all the others. A missing side is named by its kind, station or address, which
    // depends on the direction.
    const Case cases[] = {
        {"no approver", 0, true, true, true, true, "请输入审批人"},
        {"no station to start at", 0, false, false, true, false, "请选择站点"},
        {"no address to start at", 1, false, false, true, false, "请选择上车地址"},
        {"no destination address", 0, false, true, false, false, "请选择目的地"},
        {"no station to end at", 1, false, true, false, false, "请选择站点"},
        {"no estimate", 0, false, true, true, false, "计费规则为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.approval);
        switchSegment(c.mode);
        chooseSides(c.mode, kHongqiaoStation, c.pickUp, c.destination, c.estimate);
        expectNextRefused(c.toast);
    }
}

// A new direction asks for both places again, and the estimate of the old ones is gone at once.
TEST_F(StationTest, SwitchingTheDirectionClearsBothPlacesAndTheEstimate) {
    open();
    chooseBothAndEstimate(kHongqiaoStation);
    ASSERT_TRUE(form->estimate()->isPresent());
    switchSegment(1);
    EXPECT_EQ(pickUpText(), "请选择上车地址");
    EXPECT_EQ(destinationText(), "请选择站点");
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    EXPECT_FALSE(form->estimate()->isPresent());
    EXPECT_EQ(harness.requestCount(kLevelsPath), 1u);  // the levels are those of both

    // One side alone measures nothing: the other end is not (0, 0) but missing.
    auto searches = mapkit::MapScript::requests().size();
    // In mode 1 the station is the destination.
    chooseTerminal(kHongqiaoStation);
    EXPECT_EQ(destinationText(), "上海虹桥站");
    EXPECT_EQ(mapkit::MapScript::requests().size(), searches);
    // Next names the pick-up address that is still missing.
    form->nextClick();
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"请选择上车地址"});
}

TEST_F(StationTest, APlaceOfAnotherCityIsRefusedAndChangesNothing) {
    open();
    chooseBothAndEstimate(kHongqiaoStation);
    auto searches = mapkit::MapScript::requests().size();
    // The station in another city is refused along with the address below, one alert per choice.
    chooseTerminal({"北京南站", "39.865000", "116.378900", "北京市"});
    chooseAddress({"上海塔", "31.235000", "121.501000", "上海"});  // not the city's exact name
    auto alerts = driver().alerts();
    ASSERT_EQ(alerts.size(), 2u);
    for (const auto& alert : alerts) {
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, "请选择同一城市的地址");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"知道了"});
    }
    EXPECT_EQ(pickUpText(), "上海虹桥站");
    EXPECT_EQ(destinationText(), "人民广场");
    // The station's coordinates stay those of the earlier station.
    EXPECT_EQ(form->TS_STATIONLAT, kHongqiaoStation.lat);
    // No new route is asked for, so the estimate already there stays.
    EXPECT_EQ(mapkit::MapScript::requests().size(), searches);
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(StationTest, AnotherCityClearsThePlacesAndNamesTheStationsAndTheOrdersCity) {
    open();
    switchSegment(1);
    chooseBothAndEstimate(kHongqiaoStation);
    ASSERT_TRUE(driver().tapText("上海市"));
    driver().settle();
    auto chooser =
        std::dynamic_pointer_cast<places::CurrentPositionController>(home->topViewController());
    ASSERT_TRUE(chooser);
    // The city chooser opens with address type 7 and the form as its weak delegate.
    EXPECT_EQ(chooser->chooiceAddressType(), 7);
    EXPECT_EQ(chooser->delegate.lock().get(), form.get());
    leavePicker();

    // The new city's id arrives as the number 2.0 and is kept as the text "2".
    form->reloadCityName_AndCityId("北京市", 2.0);
    driver().settle();
    EXPECT_EQ(form->city().id(), "2");
    EXPECT_EQ(form->city().name(), "北京市");
    EXPECT_EQ(form->navigationItem()->rightBarButtonItem()->title(), "北京市");
    EXPECT_EQ(pickUpText(), "请选择上车地址");
    EXPECT_EQ(destinationText(), "请选择站点");
    EXPECT_FALSE(form->estimate()->isPresent());

    // The plain item opens the chooser again; the station side now lists the new city's.
    form->navigationItem()->rightBarButtonItem()->trigger();
    driver().settle();
    ASSERT_TRUE(
        std::dynamic_pointer_cast<places::CurrentPositionController>(home->topViewController()));
    leavePicker();
    // In mode 1 the destination is the station side, so its picker is given the new city's id.
    form->openDestinationPicker();
    driver().settle();
    auto picker =
        std::dynamic_pointer_cast<places::PlaneAddressController>(home->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->ct_ID, "2");
    leavePicker();

    chooseAddress({"天安门", "39.908722", "116.397496", "北京市"});
    // The route is queued before the second place is chosen, since choosing it starts the
    // measurement.
    nextRoute(9000, 1300);
    harness.answer(kEstimatePath, kEstimate);
    chooseTerminal({"北京南站", "39.865000", "116.378900", "北京市"});
    deliverRoutes();
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "CT_ID"), "2");
    auto reason = goOn();
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->messdic["CT_ID"], "2");
}

// Only the latest measurement and estimate count, and a new level is priced anew.
TEST_F(StationTest, SupersededAnswersAreDroppedAndASwipePricesTheNextLevel) {
    // One route is asked for per address chosen after the station, two in all.
    open();
    chooseTerminal(kHongqiaoStation);
    nextRoute(1000, 100);
    chooseAddress({"静安寺", "31.223500", "121.445700"});
    nextRoute(18000, 2400);
    chooseAddress(kPeoplesSquare);
    harness.answer(kEstimatePath, kEstimate);
    const auto& requests = mapkit::MapScript::requests();
    ASSERT_EQ(requests.size(), 2u);
    // The newer answer is delivered first and the older one last; the older one must not send a
    // second estimate.
    mapkit::MapScript::deliver(requests[1].id);
    driver().settle();
    mapkit::MapScript::deliver(requests[0].id);
    driver().settle();
    EXPECT_EQ(harness.requestCount(kEstimatePath), 1u);
    EXPECT_EQ(sent(kEstimatePath, "D_ID"), "18000");
    deliver();
    ASSERT_TRUE(form->estimate()->isPresent());

    auto& pager = *form->levelPager();
    nextRoute(18000, 2400);
    harness.answer(kEstimatePath, kEstimate);
    // Scrolling one page width and ending the deceleration moves to the second level. That drops
    // the estimate at once and measures again for the new price.
    pager.setContentOffset({pager.frame().width(), 0});
    pager.scrollViewDidEndDecelerating(pager);
    EXPECT_FALSE(form->estimate()->isPresent());
    deliverRoutes();
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "VL_ID"), "2");
    EXPECT_TRUE(form->estimate()->isPresent());
    auto reason = goOn();
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->messdic["VL_ID"], "2");
}

// A time earlier than now leaves the current minute in the row, not the time chosen before it.
TEST_F(StationTest, AnEarlierTimeLeavesTheCurrentMinuteNotTheEarlierChoice) {
    open();
    // Opens the time row, turns the picker to the given offset from now and confirms.
    auto pick = [this](double secondsFromNow) {
        ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
        ASSERT_TRUE(driver().pickDate(foundation::Date::now().addingSeconds(secondsFromNow)));
        ASSERT_TRUE(driver().tapText("确定时间"));
    };
    pick(3 * 3600);
    EXPECT_EQ(form->rows()->timeLabel()->text(),
              foundation::DateFormatter("yyyy-MM-dd HH:mm")
                  .format(foundation::Date::now().addingSeconds(3 * 3600)));
    EXPECT_TRUE(driver().alerts().empty());
    // postNowTime is compared right after the refusal, so the row must hold the minute of the
    // refusal.
    pick(-3600);
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].message, "您须选择大于当前时间后的时间");
    EXPECT_EQ(form->rows()->timeLabel()->text(), common::Common::postNowTime());
}

// The session guard runs on the approver row and at the hand-over, not on the other rows.
TEST_F(StationTest, TheSessionGuardRunsOnTheApproverRowAndAtTheHandOver) {
    // The guard is asked with this LR_ID, as the last check shows.
    foundation::UserDefaults::standard().setText("LR_ID", "41");
    open(true);
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
    // Queued so the station picker opened next has a list to show.
    harness.answer(kStationsPath, "[]");
    form->openPickUpPicker();
    driver().settle();
    leavePicker();
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
    // The chooser runs the guard as it opens; the form adds its own on the approver row only.
    auto guardsOfTap = [this](const ui::View& row) {
        auto before = harness.requestCount(kGuardPath);
        EXPECT_TRUE(driver().tapView(row));
        driver().settle();
        leavePicker();
        return harness.requestCount(kGuardPath) - before;
    };
    auto riderGuards = guardsOfTap(*form->rows()->riderRow());
    EXPECT_EQ(guardsOfTap(*form->rows()->approverRow()), riderGuards + 1);

    // Fills index row 1 with a name and phone before the hand-over.
    form->loadName_andTelphone_andindexRow("孙强", "13811110003", 1);
    chooseBothAndEstimate(kHongqiaoStation);
    auto before = harness.requestCount(kGuardPath);
    ASSERT_TRUE(goOn());
    // The hand-over adds exactly one guard request.
    EXPECT_EQ(harness.requestCount(kGuardPath), before + 1);
    EXPECT_EQ(harness.lastParameters(kGuardPath), (http::Parameters{{"lrid", "41"}}));
}

}  // namespace
