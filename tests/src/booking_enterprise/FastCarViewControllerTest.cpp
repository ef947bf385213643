/*
 * Runs FastCarViewController, the on-call form, in the OrderFormTest fixture, which scripts HTTP
 * answers through harness and routes through mapkit::MapScript. Loading asks for the levels and
 * the city id. A chosen destination starts a route search, and the route's distance and duration
 * feed the estimate request, whose answer fills the fee labels and estimate(). Next checks the
 * form, asks kOpenOrderPath, and on a clear answer pushes UseCarReasonViewController with messdic
 * and handedOn. Several tests pin that any change of input drops the estimate and that answers to
 * superseded requests have no effect.
 */
#include "booking_enterprise/FastCarViewController.h"

#include <gtest/gtest.h>

#include "OrderFormTest.h"
#include "booking_enterprise/BusRidViewController.h"
#include "common/Common.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "places/NowAddressViewController.h"
#include "ui/ScrollView.h"
#include "ui/WheelRouter.h"

// The on-call form: what it asks at load, its estimate, its checks and its hand-over.
namespace {

using namespace booking_enterprise_test;

TEST_F(OrderFormTest, LoadingAsksForTheLevelsAndTheCityAndShowsTheRiderTimeAndPickUp) {
    open();
    // The on-call form asks for its levels with servicetype "1"; the one-hour form sends "8".
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"cId", "1"}, {"servicetype", "1"}, {"bId", "1"}}));
    EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", "上海市"}}));
    EXPECT_EQ(form->title(), "随叫随到");
    // The form is pushed without animation, but the step to the reason screen is animated.
    EXPECT_FALSE(home->lastTransitionAnimated());
    const auto& rows = *form->rows();
    EXPECT_EQ(rows.riderNameLabel()->text(), "张伟");
    EXPECT_EQ(rows.riderPhoneLabel()->text(), "13800000001");
    EXPECT_EQ(rows.pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    EXPECT_EQ(rows.destinationLabel()->text(), "请选择目的地");
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postNowTime());
    // Without approval the approver row is hidden and the time row moves up under the rider.
    EXPECT_TRUE(rows.approverRow()->isHidden());
    EXPECT_EQ(rows.timeRow()->frame().y(), rows.riderRow()->frame().maxY() + 1);
    EXPECT_EQ(form->Mutadata.size(), 2u);
    // The on-call form shows three fee labels, all "0" before any estimate; the one-hour form
    // shows four.
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    // Only the pick-up is known: nothing is measured yet.
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

// The route goes from the pick-up (latitude 31.230416, the same value later handed on as
// O_BOOKINGLAT) to the destination at longitude 121.499809.
TEST_F(OrderFormTest, AChosenDestinationMeasuresTheRouteAndAsksTheEstimateWithItsKeysInOrder) {
    open();
    estimateRoute(5200, 900);
    ASSERT_EQ(mapkit::MapScript::requests().size(), 1u);
    const auto& plan = mapkit::MapScript::requests().back().plan;
    EXPECT_DOUBLE_EQ(plan.from.latitude, 31.230416);
    EXPECT_DOUBLE_EQ(plan.to.longitude, 121.499809);

    // The position sent is the device's, not the pick-up's, as the service has always had it.
    EXPECT_EQ(harness.lastParameters(kEstimatePath), onCallShapedEstimate("1"));
    // estimateParameters builds the typed dictionary without sending anything. In it O_SERVICETYPE
    // is an integer and C_ID is a string, although the request checked above carries only texts.
    auto typed = form->estimateParameters({5200, 900});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["O_SERVICETYPE"].is_number_integer());
    EXPECT_TRUE((*typed)["C_ID"].is_string());

    // The fees are shown with two decimals.
    EXPECT_EQ((std::vector<std::string>{"12.00", "0.50", "2.80"}), shownFees());
    EXPECT_TRUE(form->estimate()->isPresent());
    EXPECT_EQ(form->estimate()->yuguFee(), 35);
}

// Every input the estimate was computed for drops it at once; what follows decides anew.
TEST_F(OrderFormTest, EveryChangeOfAnInputDropsTheEstimate) {
    // The destination and the pick-up are both changed through the same callback, told apart by
    // its fourth and sixth arguments. The level is changed by moving the pager one page width and
    // calling the end-of-deceleration handler, as a finished swipe would.
    struct Case {
        const char* name;
        std::function<void(booking_enterprise::FastCarViewController&)> change;
    };
    const Case cases[] = {
        {"another destination",
         [](auto& form) {
             form.reloadCityName_andLat_andLog_andaddType_city_andismark(
                 "静安寺", "31.223500", "121.445700", false, "上海市", false);
         }},
        {"another pick-up",
         [](auto& form) {
             form.reloadCityName_andLat_andLog_andaddType_city_andismark(
                 "人民广场", "31.231706", "121.472644", true, "上海市", true);
         }},
        {"another level",
         [](auto& form) {
             auto& pager = *form.levelPager();
             pager.setContentOffset({pager.frame().width(), 0});
             pager.scrollViewDidEndDecelerating(pager);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        estimateRoute();
        ASSERT_TRUE(form->estimate()->isPresent());
        // The request count is taken now so that the case can show that nothing new was sent.
        auto estimatesBefore = harness.requestCount(kEstimatePath);
        // The new route is not found: nothing may price the order now.
        mapkit::MapScript::answerRoute({}, mapkit::SearchError::ResultNotFound);
        // A new pick-up asks for the city again, so an answer is queued for it in every case.
        harness.answer(kCityIdPath, kShanghai);
        c.change(*form);
        EXPECT_FALSE(form->estimate()->isPresent());
        EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
        // Once everything is delivered, the failed route leaves no estimate request, and next
        // refuses with the empty-rules toast.
        deliverRoutes();
        deliver();
        EXPECT_EQ(harness.requestCount(kEstimatePath), estimatesBefore);
        expectNextRefused("计费规则为空");
    }
}

// nextRoute scripts the route answer before the swipe so that the second page's search and
// estimate can run. The estimate request then carries VL_ID "2".
TEST_F(OrderFormTest, TheSecondLevelIsEstimatedAndOrderedAfterASwipe) {
    open();
    estimateRoute();
    auto& pager = *form->levelPager();
    nextRoute(5200, 900);
    harness.answer(kEstimatePath, kEstimate);
    pager.setContentOffset({pager.frame().width(), 0});
    pager.scrollViewDidEndDecelerating(pager);
    deliverRoutes();
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "VL_ID"), "2");
    EXPECT_TRUE(form->estimate()->isPresent());
}

// At a desk, the wheel over the car picture scrolls the form, as a drag up and down it does. It
// turns no page, so nothing is measured or estimated again.
TEST_F(OrderFormTest, TheWheelOverThePictureScrollsTheFormAndAsksNoEstimateAgain) {
    open();
    estimateRoute();
    auto estimates = harness.requestCount(kEstimatePath);
    auto routes = mapkit::MapScript::requests().size();
    auto& pager = *form->levelPager();
    auto formScroll = std::dynamic_pointer_cast<ui::ScrollView>(pager.superview());
    ASSERT_TRUE(formScroll);
    // Each notch turns the wheel by -1 vertically over the middle of the pager.
    for (int notch = 0; notch < 2; ++notch) {
        // Turned towards the person: further down the form.
        EXPECT_TRUE(
            ui::WheelRouter::turn(driver().window(), pager.frameInWindow().center(), 0, -1));
        deliverRoutes();
        deliver();
    }
    // Two notches scroll the outer form by twice kStep. The pager's x offset stays 0, so it stays
    // on the first level.
    EXPECT_EQ(formScroll->contentOffset().y, 2 * ui::WheelRouter::kStep);
    EXPECT_EQ(pager.contentOffset().x, 0);
    EXPECT_EQ(harness.requestCount(kEstimatePath), estimates);
    EXPECT_EQ(mapkit::MapScript::requests().size(), routes);
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(OrderFormTest, AnswersOfSupersededMeasurementsAndEstimatesAreDropped) {
    open();
    // Two destinations in a row: the first route answers last and is dropped.
    nextRoute(1000, 100);
    // Two routes are scripted before the two destinations; the search for 人民广场 is request 0 and
    // the one for 东方明珠 is request 1.
    chooseDestination("人民广场", "31.231706", "121.472644");
    nextRoute(7000, 1200);
    chooseDestination("东方明珠", "31.239663", "121.499809");
    ASSERT_EQ(mapkit::MapScript::requests().size(), 2u);
    harness.answer(kEstimatePath, kEstimate);
    // The later search is delivered first. Only one estimate request goes out, carrying its
    // distance of 7000, so the 1000 of the earlier search, arriving afterwards, is ignored.
    mapkit::MapScript::deliver(mapkit::MapScript::requests()[1].id);
    driver().settle();
    mapkit::MapScript::deliver(mapkit::MapScript::requests()[0].id);
    driver().settle();
    EXPECT_EQ(harness.requestCount(kEstimatePath), 1u);
    EXPECT_EQ(sent(kEstimatePath, "D_ID"), "7000");
    deliver();
    ASSERT_TRUE(form->estimate()->isPresent());

    // An estimate still on its way when the destination changes never takes effect.
    nextRoute(3000, 400);
    // One estimate answer is queued. It answers the request made for 静安寺, and the destination
    // changes again before deliver() releases it.
    harness.answer(kEstimatePath, kEstimate);
    chooseDestination("静安寺", "31.223500", "121.445700");
    deliverRoutes();
    chooseDestination("东方明珠", "31.239663", "121.499809");
    deliver();
    EXPECT_FALSE(form->estimate()->isPresent());
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0"}), shownFees());
    // With the late answer dropped, the busy indicator is hidden and the fees are back at "0".
    EXPECT_FALSE(driver().isBusyIndicatorShown());
}

TEST_F(OrderFormTest, ARouteSearchThatFailsOrFindsNoRouteLeavesNoEstimate) {
    struct Case {
        const char* name;
        mapkit::DrivingRouteResult result;
        mapkit::SearchError error;
    };
    // One search fails with an error, and the other succeeds with an empty result. Both leave no
    // estimate request.
    const Case cases[] = {
        {"too close", {}, mapkit::SearchError::RouteAddressNotFound},
        {"no route in a success", {}, mapkit::SearchError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        mapkit::MapScript::answerRoute(c.result, c.error);
        chooseDestination();
        deliverRoutes();
        EXPECT_EQ(harness.requestCount(kEstimatePath), 0u);
        form->nextClick();
        EXPECT_EQ(driver().toasts(), std::vector<std::string>{"计费规则为空"});
        clearMessages();
    }
}

// An O_AMOUNT of 0.5 counts as no estimate. The base fee is still shown as the raw "0.5", without
// two decimals, the other two labels are blank, and the rules-missing toast appears.
TEST_F(OrderFormTest, AnEstimateBelowOneIsNoEstimate) {
    open();
    nextRoute(5200, 900);
    chooseDestination();
    harness.answer(kEstimatePath, R"({"BaseFee": "0.5", "OvertimeFee": null, "O_AMOUNT": "0.5"})");
    deliverRoutes();
    deliver();
    EXPECT_EQ((std::vector<std::string>{"0.5", "", ""}), shownFees());
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"计费规则不存在"});
    EXPECT_FALSE(form->estimate()->isPresent());
}

TEST_F(OrderFormTest, NextChecksTheFormInOrderBeforeAskingForOpenOrders) {
    struct Case {
        const char* name;
        bool approval;
        const char* city;
        bool destination;
        const char* alert;
        const char* toast;
    };
    // The order of the checks is fixed. The first case has approval on and still gets the city
    // toast, so the city is checked before the approver. An answer with no CityId counts as a city
    // not served. A missing approver and a missing destination show an alert with the single
    // button 知道了, and no case reaches the open-orders request.
    const Case cases[] = {
        {"city not served", true, R"({"CityId": 0})", true, nullptr, "当前城市未开通服务"},
        {"city id missing", false, R"({"Code": 0})", true, nullptr, "当前城市未开通服务"},
        {"no approver", true, kShanghai, true, "请输入审批人！", nullptr},
        {"no destination", false, kShanghai, false, "请选择目的地", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.approval, kTwoLevels, c.city);
        if (c.destination) {
            estimateRoute();
        }
        // Messages from setting up are cleared so that only those from next are compared.
        clearMessages();
        form->nextClick();
        if (c.alert) {
            ASSERT_EQ(driver().alerts().size(), 1u);
            EXPECT_EQ(driver().alerts()[0].message, c.alert);
            EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"知道了"});
        } else {
            EXPECT_EQ(driver().toasts(), std::vector<std::string>{c.toast});
        }
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);
        clearMessages();
    }
}

TEST_F(OrderFormTest, AnOpenOrderOrAnAnswerWithoutCodeKeepsTheForm) {
    // An answer with Code 2 and an answer with no Code both end in the same open-order alert, and
    // the form stays on top.
    for (const char* answer : {R"({"Code": 2, "Message": "有未接订单"})", R"({"Message": "?"})"}) {
        SCOPED_TRACE(answer);
        open();
        estimateRoute();
        harness.answer(kOpenOrderPath, answer);
        form->nextClick();
        deliver();
        ASSERT_EQ(driver().alerts().size(), 1u);
        EXPECT_EQ(driver().alerts()[0].message, "您当前存在未接订单,请先取消后再重新下单!");
        EXPECT_EQ(home->topViewController(), form);
        clearMessages();
    }
}

TEST_F(OrderFormTest, ADoubleTapSendsOneCheckAndHandsTheOrderOverOnce) {
    open();
    // Row 0 fills the rider, whose name goes out as O_NAME.
    form->loadName_andTelphone_andindexRow("李四", "13911112222", 0);
    form->rows()->itineraryField()->setText("去开会");
    estimateRoute(5200, 900);
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    // The second tap falls while the first check is still unanswered and sends nothing, so exactly
    // one request goes out and one screen is pushed.
    ASSERT_TRUE(driver().tapText("下一步"));
    ASSERT_TRUE(driver().tapText("下一步"));
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 1u);
    EXPECT_EQ(harness.lastParameters(kOpenOrderPath), (http::Parameters{{"cId", "1"}}));
    deliver();
    // The reason step is third on the stack, above the form.
    ASSERT_EQ(home->viewControllers().size(), 3u);
    auto reason = std::dynamic_pointer_cast<booking_enterprise::UseCarReasonViewController>(
        home->topViewController());
    ASSERT_TRUE(reason);
    EXPECT_TRUE(home->lastTransitionAnimated());

    const auto& messdic = reason->messdic;
    EXPECT_EQ(keysOf(messdic), kOrderKeys);
    // O_SERVICETYPE is a text in this order, while the one-hour order carries the integer 8.
    EXPECT_EQ(messdic["O_SERVICETYPE"], "1");  // a text in the on-call order
    EXPECT_EQ(messdic["CT_ID"], "1");
    EXPECT_EQ(messdic["O_NAME"], "李四");
    // O_PLACEADDRESS is the device's address, and O_BOOKINGADDRESS is the pick-up shown on the
    // form.
    EXPECT_EQ(messdic["O_PLACEADDRESS"], "上海市黄浦区人民大道100号");
    EXPECT_EQ(messdic["O_BOOKINGADDRESS"], "上海市黄浦区人民大道120号");
    EXPECT_EQ(messdic["O_BOOKINGLAT"], "31.230416");
    EXPECT_EQ(messdic["O_ORDERADDRESS"], "东方明珠");
    // No approver was needed: the label's own text goes, and no phone.
    EXPECT_EQ(messdic["O_CHECKER"], "审批人");
    EXPECT_EQ(messdic["O_CHECKERPHONE"], "");
    EXPECT_EQ(messdic["O_SPECIFICITINERARY"], "去开会");
    EXPECT_EQ(messdic["O_COSTCENTER"], "");

    const auto& values = reason->handedOn;
    EXPECT_EQ(values.O_SERVICETYPE, "1");
    EXPECT_EQ(values.O_Amount, "35.60");
    EXPECT_EQ(values.VL_ID, "1");
    // The distance and duration come from the scripted route (5200 and 900) and are handed on as
    // texts.
    EXPECT_EQ(values.distance, "5200");
    EXPECT_EQ(values.duration, "900");
    EXPECT_EQ(values.BackFee, "1.00");
    EXPECT_EQ(values.BaseMile, "10");
}

TEST_F(OrderFormTest, AnOpenOrderAnswerAfterLeavingTheFormOpensNothing) {
    open();
    estimateRoute();
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    form->nextClick();
    // Another screen is pushed before the open-orders answer arrives. The stack stays at three and
    // no reason step appears.
    home->push(booking_enterprise::BusRidViewController::create(), false);
    driver().settle();
    deliver();
    EXPECT_EQ(home->viewControllers().size(), 3u);
    EXPECT_FALSE(std::dynamic_pointer_cast<booking_enterprise::UseCarReasonViewController>(
        home->topViewController()));
}

TEST_F(OrderFormTest, ThePersonRowsOpenTheChooserAndItsAnswerLandsInTheirRow) {
    open(true);
    EXPECT_FALSE(form->rows()->approverRow()->isHidden());
    for (bool rider : {true, false}) {
        SCOPED_TRACE(rider ? "rider" : "approver");
        // Each row pushes a chooser whose isMark is true for the rider, with the form as its
        // delegate; back returns to the form.
        const auto& row = rider ? form->rows()->riderRow() : form->rows()->approverRow();
        ASSERT_TRUE(driver().tapView(*row));
        driver().settle();
        auto chooser = std::dynamic_pointer_cast<booking_enterprise::BusRidViewController>(
            home->topViewController());
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->isMark, rider);
        EXPECT_EQ(chooser->delegate.lock().get(), form.get());
        driver().back();
        driver().settle();
    }
    // Row 1 fills the approver and row 0 the rider, whatever the order of the calls.
    form->loadName_andTelphone_andindexRow("孙强", "13811110003", 1);
    form->loadName_andTelphone_andindexRow("刘洋", "13811110001", 0);
    const auto& rows = *form->rows();
    EXPECT_EQ(rows.approverNameLabel()->text(), "孙强");
    EXPECT_EQ(rows.approverPhoneLabel()->text(), "13811110003");
    EXPECT_EQ(rows.riderNameLabel()->text(), "刘洋");
    EXPECT_EQ(rows.riderPhoneLabel()->text(), "13811110001");
    // Choosing people measures nothing.
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

TEST_F(OrderFormTest, ANewPickUpNamesTheFormsCityAndOnlyTheLatestCityAnswerCounts) {
    open();
    // Two answers are queued: CityId 2 for the Beijing pick-up and CityId 0 for the Guangzhou one.
    harness.answer(kCityIdPath, R"({"CityId": 2})");
    form->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "天安门", "39.908722", "116.397496", true, "北京市", true);
    harness.answer(kCityIdPath, R"({"CityId": 0})");
    form->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "广州塔", "23.106400", "113.324500", true, "广州市", true);
    EXPECT_EQ(sent(kCityIdPath, "name"), "广州市");
    EXPECT_EQ(form->rows()->pickUpLabel()->text(), "广州塔");
    deliver();
    // CityId ends as 0, the answer to the later request, and the not-served toast follows.
    ASSERT_TRUE(form->CityId);
    EXPECT_EQ(*form->CityId, 0);
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"当前城市未开通服务"});
}

TEST_F(OrderFormTest, AConfirmedLaterTimeIsShownAndPricedAgainOverTheKeptRoute) {
    open();
    estimateRoute();
    auto searches = mapkit::MapScript::requests().size();
    ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
    ASSERT_TRUE(form->timePanel());
    // While the time panel is open the form is dimmed to 0.3; confirming the time restores 1.
    EXPECT_DOUBLE_EQ(form->view()->alpha(), 0.3);
    // A second tap while the panel is open opens no second one.
    auto panel = form->timePanel();
    form->openTimePanel();
    EXPECT_EQ(form->timePanel(), panel);

    // Three hours ahead, formatted as yyyy-MM-dd HH:mm. That same text must appear on the row and
    // as O_BOOKEDTIME.
    auto later = foundation::Date::now().addingSeconds(3 * 3600);
    std::string laterText = foundation::DateFormatter("yyyy-MM-dd HH:mm").format(later);
    ASSERT_TRUE(driver().pickDate(later));
    harness.answer(kEstimatePath, kEstimate);
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_FALSE(form->timePanel());
    EXPECT_DOUBLE_EQ(form->view()->alpha(), 1);
    EXPECT_EQ(form->rows()->timeLabel()->text(), laterText);
    EXPECT_FALSE(form->estimate()->isPresent());  // until the new time is priced
    deliver();
    // The time is priced again over the route already measured: no new search, a second estimate
    // request, and D_ID still 5200.
    EXPECT_EQ(mapkit::MapScript::requests().size(), searches);
    EXPECT_EQ(harness.requestCount(kEstimatePath), 2u);
    EXPECT_EQ(sent(kEstimatePath, "O_BOOKEDTIME"), laterText);
    EXPECT_EQ(sent(kEstimatePath, "D_ID"), "5200");
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(OrderFormTest, AnEarlierTimeIsRefusedAndTheRowShowsTheCurrentMinute) {
    open();
    estimateRoute();
    ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
    // A time two hours back is refused. The row returns to the current minute, and the earlier
    // estimate stays in place without a new request.
    ASSERT_TRUE(driver().pickDate(foundation::Date::now().addingSeconds(-2 * 3600)));
    ASSERT_TRUE(driver().tapText("确定时间"));
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].message, "您须选择大于当前时间后的时间");
    EXPECT_EQ(form->rows()->timeLabel()->text(), common::Common::postNowTime());
    EXPECT_TRUE(form->estimate()->isPresent());
    EXPECT_EQ(harness.requestCount(kEstimatePath), 1u);
}

TEST_F(OrderFormTest, ThePlaceRowsOpenThePickerAndItsPlaceIsMeasured) {
    open();
    for (bool pickUp : {true, false}) {
        SCOPED_TRACE(pickUp ? "pick-up" : "destination");
        const auto& row = pickUp ? form->rows()->pickUpRow() : form->rows()->destinationRow();
        ASSERT_TRUE(driver().tapView(*row));
        driver().settle();
        auto picker =
            std::dynamic_pointer_cast<places::NowAddressViewController>(home->topViewController());
        ASSERT_TRUE(picker);
        // The on-call picker gets no city name, unlike the one-hour form, which passes its own
        // city.
        EXPECT_EQ(picker->ismark, pickUp);
        EXPECT_FALSE(picker->isSearchType);
        EXPECT_FALSE(picker->chooiceCityName);
        EXPECT_EQ(picker->delegate.lock().get(), form.get());
        driver().back();
        driver().settle();
    }
    ASSERT_TRUE(driver().tapView(*form->rows()->destinationRow()));
    driver().settle();
    mapkit::Place tower{"1",      "东方明珠", "世纪大道1号",
                        "上海市", "浦东新区", {31.239663, 121.499809}};
    mapkit::MapScript::answerPlaces({1, 0, 1, {tower}});
    ASSERT_TRUE(driver().tapText("请输入地址"));
    driver().typeText("东");
    mapkit::MapScript::deliverAll();
    driver().settle();
    nextRoute(5200, 900);
    // Selecting the single search result returns to the form, stores the destination's latitude in
    // mdLat and starts a route search.
    ASSERT_TRUE(driver().selectRow(0, 0));
    driver().settle();
    EXPECT_EQ(home->topViewController(), form);
    EXPECT_EQ(form->mdLat, "31.239663");
    EXPECT_NE(form->rows()->destinationLabel()->text(), "请选择目的地");
    ASSERT_FALSE(mapkit::MapScript::requests().empty());
    EXPECT_EQ(mapkit::MapScript::requests().back().kind, mapkit::MapScript::Kind::Route);
}

}  // namespace
