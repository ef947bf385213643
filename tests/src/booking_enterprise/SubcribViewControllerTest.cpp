/*
 * Checks the reservation form and the ReservationTime rules it relies on. The plain tests pin the
 * preset time, which is an hour from now moved into the next bookable minute, and the daily
 * window. The form tests open the form through FormTest and set the clock with
 * Date::setNowForTesting where the time matters. They then follow the time panel, the estimate,
 * the order of the checks and the hand-over to the reason step. Preset times are shown unpadded
 * and picked times padded, as the expected texts show.
 */
#include "booking_enterprise/SubcribViewController.h"

#include <gtest/gtest.h>

#include "OrderFormTest.h"
#include "booking/ReservationTime.h"
#include "foundation/Calendar.h"
#include "foundation/DateFormatter.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"

// The reservation form: its preset time and daily window, its estimate, its checks and texts,
// and its hand-over.
namespace {

using namespace booking_enterprise_test;
using booking::ReservationTime;

// Builds a local time through Calendar and dereferences the result, so the parts given must form a
// real date.
foundation::Date localTime(int year, int month, int day, int hour, int minute) {
    return *foundation::Calendar().date({year, month, day, hour, minute, 0, 0});
}

TEST(ReservationTimeTest, ThePresetIsAnHourAheadInsideTheDailyWindow) {
    struct Case {
        foundation::Date now;
        const char* preset;
    };
    // At 9:05 an hour ahead gives 10:05, and at 20:00 it gives 21:00, the window's last minute. At
    // 5:40 or 7:00, an hour ahead is still at or before 8:00, so the preset is 8:00 that day. From
    // 7:10 on, it is simply an hour ahead.
    const Case cases[] = {
        {localTime(2026, 6, 3, 9, 5), "2026-6-3 10:05"},
        {localTime(2026, 6, 3, 9, 15), "2026-6-3 10:15"},
        {localTime(2026, 6, 3, 20, 0), "2026-6-3 21:00"},
        // An hour ahead would fall outside the window: the next morning that can be booked.
        {localTime(2026, 6, 3, 20, 1), "2026-6-4 8:00"},
        {localTime(2026, 6, 3, 21, 30), "2026-6-4 8:00"},
        {localTime(2026, 6, 30, 22, 0), "2026-7-1 8:00"},
        {localTime(2026, 12, 31, 23, 30), "2027-1-1 8:00"},
        {localTime(2026, 6, 3, 5, 40), "2026-6-3 8:00"},
        {localTime(2026, 6, 3, 7, 0), "2026-6-3 8:00"},
        {localTime(2026, 6, 3, 7, 10), "2026-6-3 8:10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        // Each preset, reparsed and written with padding, must itself lie inside the window.
        EXPECT_EQ(booking::ReservationTime::defaultTime(c.now), c.preset);
        EXPECT_TRUE(booking::ReservationTime::isInWindow(
            foundation::DateFormatter("yyyy-MM-dd HH:mm")
                .format(*foundation::DateFormatter("yyyy-M-d H:mm", "en_US").parse(c.preset))));
    }
}

TEST(ReservationTimeTest, TheWindowRunsFromEightToTwentyOneBothIncluded) {
    struct Case {
        const char* picked;
        bool inside;
    };
    // Both ends, 8:00 and 21:00, count as inside. An empty text or a date without a time is
    // outside.
    const Case cases[] = {
        {"2026-06-03 08:00", true},  {"2026-06-03 21:00", true},
        {"2026-06-03 14:30", true},  {"2026-06-03 07:59", false},
        {"2026-06-03 21:01", false}, {"2026-06-03 23:00", false},
        {"2026-06-03 00:00", false}, {"", false},
        {"2026-06-03", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        EXPECT_EQ(booking::ReservationTime::isInWindow(c.picked), c.inside);
    }
}

// pick leaves the panel open; a test confirms with 确定时间 only when it wants the time kept.
class SubcribFormTest : public FormTest<booking_enterprise::SubcribViewController> {
  protected:
    // Opens the time panel at the present moment and turns the picker to `time`.
    void pick(foundation::Date time) {
        ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
        ASSERT_TRUE(form->timePanel());
        ASSERT_TRUE(driver().pickDate(time));
    }
};

TEST_F(SubcribFormTest, LoadingAsksForTheLevelsAndTheCityAndPresetsTheTimeAnHourAhead) {
    foundation::Date::setNowForTesting(localTime(2026, 6, 3, 9, 5));
    open();
    // Service type 2 here, where the station form sends 6 or 7.
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"cId", "1"}, {"servicetype", "2"}, {"bId", "1"}}));
    EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", "上海市"}}));
    EXPECT_EQ(form->title(), "预约用车");
    const auto& rows = *form->rows();
    // The preset an hour after 9:05; nowTime holds the same text.
    EXPECT_EQ(rows.timeLabel()->text(), "2026-6-3 10:05");
    EXPECT_EQ(form->nowTime(), "2026-6-3 10:05");
    EXPECT_EQ(rows.pickUpLabel()->text(), "上海市黄浦区人民大道120号");
    // Four fees, all zero before any estimate.
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
}

TEST_F(SubcribFormTest, TheEstimateGoesWithTheRoutesFiguresAndShowsFourFees) {
    open();
    estimateRoute(5200, 900);
    // Every value is sent as text, type 2 included; the route's 900 goes under C_ID and 5200 under
    // D_ID.
    EXPECT_EQ(harness.lastParameters(kEstimatePath),
              (http::Parameters{{"VL_ID", "1"},
                                {"C_ID", "900"},
                                {"CT_ID", "1"},
                                {"D_ID", "5200"},
                                {"B_ID", "1"},
                                {"O_BOOKEDTIME", form->nowTime()},
                                {"O_BOOKINGLAT", "31.230000"},
                                {"O_BOOKINGLONG", "121.473000"},
                                {"O_ORDERLAT", "31.239663"},
                                {"O_ORDERLONG", "121.499809"},
                                {"O_SERVICETYPE", "2"}}));
    auto typed = form->estimateParameters({5200, 900});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["O_SERVICETYPE"].is_number_integer());
    for (const char* key : {"VL_ID", "C_ID", "CT_ID", "D_ID", "B_ID", "O_BOOKEDTIME"}) {
        EXPECT_TRUE((*typed)[key].is_string()) << key;
    }
    // Base, overtime, over-mileage and the empty return.
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"12.00", "0.50", "2.80", "1.00"}));
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(SubcribFormTest, ACityWithoutLevelsOrRuleIsNotServed) {
    // With no levels there is a toast on load, and once the route is known no estimate is asked
    // for.
    open(false, "[]");
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    clearMessages();
    nextRoute(5200, 900);
    chooseDestination();
    deliverRoutes();
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"抱歉！没有车型，无法计算计费规则"});
    EXPECT_EQ(harness.requestCount(kEstimatePath), 0u);
    clearMessages();

    // Levels are present this time, but an estimate whose base fee is "0" is still treated as not
    // served and shows no estimate.
    open();
    nextRoute(5200, 900);
    chooseDestination();
    harness.answer(kEstimatePath, R"({"BaseFee": "0", "O_AMOUNT": "0.8"})");
    deliverRoutes();
    deliver();
    EXPECT_EQ(driver().toasts(), std::vector<std::string>{"该城市未开通服务"});
    EXPECT_FALSE(form->estimate()->isPresent());
}

TEST_F(SubcribFormTest, AFailedLevelListIsASystemError) {
    harness.delegate()->user = enterpriseUser(false);
    harness.transport().enqueue(
        kLevelsPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    // The form is built by hand as the navigation root, so the failed level list is queued before
    // its first request.
    form = booking_enterprise::SubcribViewController::create();
    handPlaces(*form);
    home = ui::NavigationController::create(form);
    harness.answer(kCityIdPath, kShanghai);
    driver().window().setRootViewController(home);
    driver().settle();
    deliver();
    ASSERT_EQ(driver().alerts().size(), 1u);
    EXPECT_EQ(driver().alerts()[0].title, "系统错误");
    EXPECT_EQ(driver().alerts()[0].buttons, std::vector<std::string>{"确定"});
}

TEST_F(SubcribFormTest, NextChecksTheFormInOrderBeforeAskingForOpenOrders) {
    struct Case {
        const char* name;
        bool approval;
        const char* city;
        bool pickUp;
        bool destination;
        bool estimate;
        const char* message;
    };
    // Each case fills one more part than the one before, so each message names the first check
    // that fails.
    const Case cases[] = {
        {"city not served", true, R"({"CityId": 0})", false, false, false, "当前城市未开通服务"},
        {"no approver", true, kShanghai, false, false, false, "请输入审批人！"},
        {"no pick-up", false, kShanghai, false, false, false, "乘车地址为空"},
        {"no destination", false, kShanghai, true, false, false, "请选择目的地"},
        {"no estimate", false, kShanghai, true, true, false, "该城市未开通服务"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.approval, kTwoLevels, c.city);
        if (!c.pickUp) {
            // The pick-up is already filled once the form opens, so emptying its label is how a
            // case removes it.
            form->rows()->pickUpLabel()->setText("");
        }
        if (c.destination) {
            // A route that finds nothing leaves the destination chosen but brings no estimate.
            mapkit::MapScript::answerRoute({}, mapkit::SearchError::ResultNotFound);
            chooseDestination();
            deliverRoutes();
        }
        expectNextRefused(c.message);
    }
}

TEST_F(SubcribFormTest, ThePickerRefusesTimesOutsideTheWindowAsTheyAreTurnedTo) {
    foundation::Date::setNowForTesting(localTime(2026, 6, 3, 9, 5));
    open();
    // The picker starts at the present moment, inside the window: taken, and nothing said.
    ASSERT_NO_FATAL_FAILURE(pick(localTime(2026, 6, 4, 21, 1)));
    EXPECT_EQ(messages(), std::vector<std::string>{booking::ReservationTime::kOutsideWindow});
    // The refused time leaves dateTime at the panel's starting moment.
    EXPECT_EQ(form->dateTime(), "2026-06-03 09:05");
    clearMessages();
    // 21:00 is taken with no message; the later 7:59 is refused and does not move dateTime away
    // from it.
    ASSERT_TRUE(driver().pickDate(localTime(2026, 6, 4, 21, 0)));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form->dateTime(), "2026-06-04 21:00");
    ASSERT_TRUE(driver().pickDate(localTime(2026, 6, 4, 7, 59)));
    EXPECT_EQ(messages(), std::vector<std::string>{booking::ReservationTime::kOutsideWindow});
    clearMessages();
    EXPECT_EQ(form->dateTime(), "2026-06-04 21:00");
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_EQ(form->rows()->timeLabel()->text(), "2026-06-04 21:00");
}

TEST_F(SubcribFormTest, OpeningThePanelOutsideTheWindowSaysSoAtOnce) {
    foundation::Date::setNowForTesting(localTime(2026, 6, 3, 22, 30));
    open();
    // At 22:30 the preset moves to 8:00 the next morning.
    EXPECT_EQ(form->rows()->timeLabel()->text(), "2026-6-4 8:00");
    ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
    EXPECT_EQ(messages(), std::vector<std::string>{booking::ReservationTime::kOutsideWindow});
    clearMessages();
    // Confirming keeps the preset, the earliest time there is.
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form->rows()->timeLabel()->text(), "2026-6-4 8:00");
}

TEST_F(SubcribFormTest, AConfirmedTimeBeforeThePresetIsRefusedAndALaterOneIsPricedAgain) {
    foundation::Date::setNowForTesting(localTime(2026, 6, 3, 9, 5));
    open();
    estimateRoute();
    // Inside the window but less than an hour ahead.
    ASSERT_NO_FATAL_FAILURE(pick(localTime(2026, 6, 3, 9, 30)));
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_EQ(messages(), std::vector<std::string>{"您须选择当前时间一小时后的时间"});
    // The refused time leaves both the preset and the estimate as they were.
    EXPECT_EQ(form->rows()->timeLabel()->text(), "2026-6-3 10:05");
    EXPECT_TRUE(form->estimate()->isPresent());
    clearMessages();

    ASSERT_NO_FATAL_FAILURE(pick(localTime(2026, 6, 3, 15, 0)));
    // An accepted later time drops the estimate and asks again with the new O_BOOKEDTIME.
    harness.answer(kEstimatePath, kEstimate);
    ASSERT_TRUE(driver().tapText("确定时间"));
    EXPECT_EQ(form->rows()->timeLabel()->text(), "2026-06-03 15:00");
    EXPECT_FALSE(form->estimate()->isPresent());
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "O_BOOKEDTIME"), "2026-06-03 15:00");
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(SubcribFormTest, ANewPickUpDropsTheEstimateAndMeasuresTheNewRoute) {
    open();
    estimateRoute();
    nextRoute(8000, 1500);
    harness.answer(kCityIdPath, kShanghai);
    // A new pick-up place in 上海市 clears the fees at once and looks the city up again.
    form->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "静安寺", "31.223500", "121.445700", true, "上海市", true);
    EXPECT_FALSE(form->estimate()->isPresent());
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));
    harness.answer(kEstimatePath, kEstimate);
    deliverRoutes();
    deliver();
    // The new route starts at the new place's latitude.
    EXPECT_EQ(mapkit::MapScript::requests().back().plan.from.latitude, 31.2235);
    EXPECT_EQ(sent(kEstimatePath, "D_ID"), "8000");
    EXPECT_EQ(sent(kCityIdPath, "name"), "上海市");
    // The city is looked up once on load and once more for the new pick-up.
    EXPECT_EQ(harness.requestCount(kCityIdPath), 2u);
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(SubcribFormTest, TheOrderGoesToTheReasonStepAsAReservation) {
    foundation::UserDefaults::standard().setText("LR_ID", "41");
    harness.answer("Customer/WhetherQuit", R"({"operateResult": {"Code": 1}})");
    open();
    // The form checks the session at the hand-over, not as it loads.
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 0u);
    estimateRoute(5200, 900);
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    ASSERT_TRUE(driver().tapText("下一步"));
    deliver();
    auto reason = std::dynamic_pointer_cast<booking_enterprise::UseCarReasonViewController>(
        home->topViewController());
    ASSERT_TRUE(reason);
    EXPECT_TRUE(home->lastTransitionAnimated());
    EXPECT_EQ(harness.requestCount("Customer/WhetherQuit"), 1u);

    const auto& messdic = reason->messdic;
    EXPECT_EQ(keysOf(messdic), kOrderKeys);
    // Unlike the station form's order, every value here is text, the service type included.
    for (const auto& item : messdic.items()) {
        EXPECT_TRUE(item.value().is_string()) << item.key();
    }
    EXPECT_EQ(messdic["O_SERVICETYPE"], "2");
    EXPECT_EQ(messdic["CT_ID"], "1");
    EXPECT_EQ(messdic["O_BOOKEDTIME"], form->nowTime());
    EXPECT_EQ(messdic["O_BOOKINGADDRESS"], "上海市黄浦区人民大道120号");
    EXPECT_EQ(messdic["O_PLACEADDRESS"], "上海市黄浦区人民大道100号");
    EXPECT_EQ(messdic["O_CHECKER"], "审批人");
    EXPECT_EQ(reason->handedOn.O_SERVICETYPE, "2");
    EXPECT_EQ(reason->handedOn.O_Amount, "35.60");
    // The empty-return fee goes on to the reason step along with the amount.
    EXPECT_EQ(reason->handedOn.BackFee, "1.00");
    EXPECT_EQ(reason->handedOn.duration, "900");
}

TEST_F(SubcribFormTest, NextClosesAnOpenTimePanel) {
    open();
    ASSERT_TRUE(driver().tapView(*form->rows()->timeRow()));
    ASSERT_TRUE(form->timePanel());
    clearMessages();
    // Next hides the open panel and brings the form's view back to full opacity.
    form->nextClick();
    EXPECT_FALSE(form->timePanel());
    EXPECT_DOUBLE_EQ(form->view()->alpha(), 1);
}

}  // namespace
