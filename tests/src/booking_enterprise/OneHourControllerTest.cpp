/*
 * Runs OneHourController, the one-hour package form, through FormTest. handPlaces is overridden so
 * that the form gets only the located city and the device's position, with no pick-up. Unlike the
 * on-call form, this form keeps a city of its own, changed through reloadCityName_AndCityId and
 * shown on a city button, and it refuses places from any other city. A route is measured only once
 * both places are chosen. Next reports with toasts, ignores whether the located city is served,
 * and the session guard is asked on row taps and at hand-over but not at load.
 */
#include "booking_enterprise/OneHourController.h"

#include <gtest/gtest.h>

#include "OrderFormTest.h"
#include "common/Common.h"
#include "foundation/UserDefaults.h"
#include "places/CurrentPositionController.h"
#include "places/NowAddressViewController.h"
#include "ui/BarButtonItem.h"
#include "ui/NavigationItem.h"

// The one-hour package form: its own city and the same-city rule for its places, its estimate,
// its checks and its hand-over.
namespace {

using namespace booking_enterprise_test;

// The same session-guard path is counted in the chooser tests.
constexpr const char* kGuardPath = "Customer/WhetherQuit";

class OneHourFormTest : public FormTest<booking_enterprise::OneHourController> {
  protected:
    // The home hands this form the located city and the device's place only.
    void handPlaces(booking_enterprise::OneHourController& opened) override {
        // No pick-up is set here, which is why the pick-up row starts with its placeholder text.
        opened.nowAddress = "上海市黄浦区人民大道100号";
        opened.City_Name = "上海市";
        opened.latitude = "31.230000";
        opened.longtitude = "121.473000";
    }

    // The callback is given true twice to mark the pick-up. The defaults are a place in Shanghai,
    // the form's city at load.
    void choosePickUp(const std::string& place = "人民广场", const std::string& city = "上海市",
                      const std::string& lat = "31.231706", const std::string& lng = "121.472644") {
        form->reloadCityName_andLat_andLog_andaddType_city_andismark(place, lat, lng, true, city,
                                                                     true);
        driver().settle();
    }

    // Both places chosen and priced: the form is ready to go on.
    void readyToGoOn() {
        // The pick-up comes first because a destination alone starts no search; estimateRoute
        // scripts a 5200 distance and a 900 duration.
        choosePickUp();
        estimateRoute(5200, 900);
    }
};

TEST_F(OneHourFormTest, LoadingAsksForTheLevelsAndTheCityAndStartsWithoutAPickUp) {
    open();
    // This form sends servicetype "8".
    EXPECT_EQ(harness.lastParameters(kLevelsPath),
              (http::Parameters{{"cId", "1"}, {"servicetype", "8"}, {"bId", "1"}}));
    EXPECT_EQ(harness.lastParameters(kCityIdPath), (http::Parameters{{"name", "上海市"}}));
    EXPECT_EQ(form->title(), "1小时30公里");
    EXPECT_EQ(cityButtonTitle(), "上海市");
    EXPECT_EQ(form->city().id(), "1");
    const auto& rows = *form->rows();
    EXPECT_EQ(rows.pickUpLabel()->text(), "请选择上车地点");
    EXPECT_EQ(rows.destinationLabel()->text(), "请选择目的地");
    // The time row starts at postOneHourTime, not at postNowTime as on the on-call form.
    EXPECT_EQ(rows.timeLabel()->text(), common::Common::postOneHourTime());
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));
}

TEST_F(OneHourFormTest, APlaceOutsideTheFormsCityIsRefusedAndChangesNothing) {
    struct Case {
        bool pickUp;
        const char* alert;
    };
    for (const auto& c :
         {Case{true, "请选择同一城市的地点！"}, Case{false, "请选择同一城市的地址"}}) {
        SCOPED_TRACE(c.alert);
        open();
        // A Beijing place is refused whichever row it is for, with a slightly different alert for
        // each. The labels and the coordinates yuyuelat and mdLat stay empty, and nothing is
        // measured.
        form->reloadCityName_andLat_andLog_andaddType_city_andismark(
            "天安门", "39.908722", "116.397496", c.pickUp, "北京市", c.pickUp);
        EXPECT_EQ(messages(), std::vector<std::string>{c.alert});
        EXPECT_EQ(form->rows()->pickUpLabel()->text(), "请选择上车地点");
        EXPECT_EQ(form->rows()->destinationLabel()->text(), "请选择目的地");
        EXPECT_EQ(form->yuyuelat, "");
        EXPECT_EQ(form->mdLat, "");
        EXPECT_TRUE(mapkit::MapScript::requests().empty());
        clearMessages();
    }
}

TEST_F(OneHourFormTest, BothPlacesAreMeasuredAndPricedInTheFormsCity) {
    open();
    choosePickUp();
    // The pick-up alone measures nothing.
    EXPECT_TRUE(mapkit::MapScript::requests().empty());
    estimateRoute(5200, 900);
    ASSERT_EQ(mapkit::MapScript::requests().size(), 1u);
    // The route starts at the chosen pick-up (31.231706), not at the device's 31.230000.
    EXPECT_DOUBLE_EQ(mapkit::MapScript::requests().back().plan.from.latitude, 31.231706);
    EXPECT_EQ(harness.lastParameters(kEstimatePath), onCallShapedEstimate("8"));
    auto typed = form->estimateParameters({5200, 900});
    ASSERT_TRUE(typed);
    EXPECT_TRUE((*typed)["O_SERVICETYPE"].is_number_integer());
    EXPECT_TRUE((*typed)["CT_ID"].is_string());
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"12.00", "0.50", "2.80", "1.00"}));
    EXPECT_TRUE(form->estimate()->isPresent());

    // A new pick-up after the estimate prices the order anew.
    nextRoute(8000, 1500);
    // The new pick-up drops the estimate at once. The search and estimate that follow send D_ID
    // 8000.
    harness.answer(kEstimatePath, kEstimate);
    choosePickUp("静安寺", "上海市", "31.223500", "121.445700");
    EXPECT_FALSE(form->estimate()->isPresent());
    deliverRoutes();
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "D_ID"), "8000");
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(OneHourFormTest, AnotherCityClearsThePlacesAndTheEstimateAndPricesInTheNewCity) {
    open();
    readyToGoOn();
    ASSERT_TRUE(form->estimate()->isPresent());
    harness.answer("Order/GetEnabledCityList", "[]");
    ASSERT_TRUE(driver().tapText("上海市"));
    auto chooser =
        std::dynamic_pointer_cast<places::CurrentPositionController>(home->topViewController());
    ASSERT_TRUE(chooser);
    // The city chooser is opened with address type 8 and reports back to the form; the
    // enabled-city list is answered empty.
    EXPECT_EQ(chooser->chooiceAddressType(), 8);
    EXPECT_EQ(chooser->delegate.lock().get(), form.get());
    deliver();
    home->popTo(form, false);
    driver().settle();

    // The id arrives as the double 2.0 and is kept as the text "2".
    form->reloadCityName_AndCityId("北京市", 2.0);
    EXPECT_EQ(form->city().name(), "北京市");
    EXPECT_EQ(form->city().id(), "2");
    EXPECT_EQ(cityButtonTitle(), "北京市");
    EXPECT_EQ(form->rows()->pickUpLabel()->text(), "请选择上车地点");
    EXPECT_EQ(form->rows()->destinationLabel()->text(), "请选择目的地");
    EXPECT_FALSE(form->estimate()->isPresent());
    EXPECT_EQ(shownFees(), (std::vector<std::string>{"0", "0", "0", "0"}));

    // A swipe with the old places still held measures nothing.
    auto searches = mapkit::MapScript::requests().size();
    // The swipe moves the pager to the second level, which is why VL_ID is "2" in the Beijing
    // estimate below.
    auto& pager = *form->levelPager();
    pager.setContentOffset({pager.frame().width(), 0});
    pager.scrollViewDidEndDecelerating(pager);
    EXPECT_EQ(mapkit::MapScript::requests().size(), searches);
    form->nextClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"请选择上车地点"});
    clearMessages();

    // Places of Shanghai no longer fit; those of Beijing are priced with its id.
    choosePickUp();
    EXPECT_EQ(messages(), std::vector<std::string>{"请选择同一城市的地点！"});
    clearMessages();
    // The first Beijing pick-up is accepted. The destination is chosen through the callback with
    // false, and the estimate uses the city id "2".
    choosePickUp("天安门", "北京市", "39.908722", "116.397496");
    nextRoute(3000, 600);
    harness.answer(kEstimatePath, kEstimate);
    form->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "王府井", "39.914000", "116.410500", false, "北京市", false);
    deliverRoutes();
    deliver();
    EXPECT_EQ(sent(kEstimatePath, "CT_ID"), "2");
    EXPECT_EQ(sent(kEstimatePath, "VL_ID"), "2");
    EXPECT_TRUE(form->estimate()->isPresent());
}

TEST_F(OneHourFormTest, NextChecksTheFormInOrderWithToastsAndIgnoresTheLocatedCity) {
    struct Case {
        const char* name;
        bool approval;
        bool pickUp;
        bool destination;
        const char* toast;
    };
    // The checks run approver, then pick-up, then destination, then estimate, and each is reported
    // as a toast rather than an alert.
    const Case cases[] = {
        {"no approver", true, false, false, "请输入审批人"},
        {"no pick-up", false, false, true, "请选择上车地点"},
        {"no destination", false, true, false, "请选择目的地"},
        {"no estimate", false, true, true, "计费规则为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.approval);
        if (c.pickUp) {
            choosePickUp();
        }
        if (c.destination) {
            // Only both places are measured, and this measurement finds no route.
            if (c.pickUp) {
                mapkit::MapScript::answerRoute({}, mapkit::SearchError::ResultNotFound);
            }
            chooseDestination();
            deliverRoutes();
        }
        expectNextRefused(c.toast);
    }

    // A located city that is not served stops nothing: the form books in its own city.
    open(false, kTwoLevels, R"({"CityId": 0})");
    // With CityId 0 for the located city, next still sends the open-orders request and shows
    // nothing.
    readyToGoOn();
    clearMessages();
    form->nextClick();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(harness.requestCount(kOpenOrderPath), 1u);
}

TEST_F(OneHourFormTest, TheOrderGoesToTheReasonStepInTheFormsCity) {
    open();
    form->reloadCityName_AndCityId("上海市", 1.0);
    readyToGoOn();
    form->loadName_andTelphone_andindexRow("孙强", "13811110003", 1);
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    ASSERT_TRUE(driver().tapText("下一步"));
    deliver();
    auto reason = std::dynamic_pointer_cast<booking_enterprise::UseCarReasonViewController>(
        home->topViewController());
    ASSERT_TRUE(reason);
    const auto& messdic = reason->messdic;
    // The one-hour order has 21 keys. O_SERVICETYPE sits fifth, at index 4, as the integer 8.
    EXPECT_EQ(keysOf(messdic).size(), 21u);
    EXPECT_EQ(keysOf(messdic)[4], "O_SERVICETYPE");
    EXPECT_TRUE(messdic["O_SERVICETYPE"].is_number_integer());
    EXPECT_EQ(messdic["O_SERVICETYPE"], 8);
    EXPECT_EQ(messdic["CT_ID"], "1");
    EXPECT_EQ(messdic["O_BOOKINGADDRESS"], "人民广场");
    EXPECT_EQ(messdic["O_BOOKINGLAT"], "31.231706");
    // O_PLACEADDRESS is the device address from handPlaces, and the checker comes from the row-1
    // answer.
    EXPECT_EQ(messdic["O_PLACEADDRESS"], "上海市黄浦区人民大道100号");
    EXPECT_EQ(messdic["O_BOOKEDTIME"], common::Common::postOneHourTime());
    EXPECT_EQ(messdic["O_CHECKER"], "孙强");
    EXPECT_EQ(messdic["O_CHECKERPHONE"], "13811110003");
    EXPECT_EQ(reason->handedOn.O_SERVICETYPE, "8");
    EXPECT_EQ(reason->handedOn.O_Amount, "35.60");
}

TEST_F(OneHourFormTest, TheSessionIsCheckedAsTheRowsAreTappedAndAtTheHandOverButNotAtLoad) {
    foundation::UserDefaults::standard().setText("LR_ID", "41");
    // Eight guard answers are queued, more than the four requests the test expects.
    for (int i = 0; i < 8; ++i) {
        harness.answer(kGuardPath, R"({"operateResult": {"Code": 1}})");
    }
    open();
    // Opening the form asks the guard nothing. Each of the two row taps asks once, making 2.
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
    for (const auto& row : {form->rows()->pickUpRow(), form->rows()->destinationRow()}) {
        ASSERT_TRUE(driver().tapView(*row));
        driver().settle();
        home->popTo(form, false);
        driver().settle();
    }
    EXPECT_EQ(harness.requestCount(kGuardPath), 2u);
    readyToGoOn();
    harness.answer(kOpenOrderPath, kNoOpenOrder);
    form->nextClick();
    // The two further requests bring the count to 4.
    deliver();
    // "下一步" and the hand-over.
    EXPECT_EQ(harness.requestCount(kGuardPath), 4u);
}

TEST_F(OneHourFormTest, ThePlaceRowsSearchTheFormsCity) {
    open();
    // Once the form's city is Beijing, the destination picker is limited to 北京市, with ismark false
    // for the destination row.
    form->reloadCityName_AndCityId("北京市", 2.0);
    ASSERT_TRUE(driver().tapView(*form->rows()->destinationRow()));
    driver().settle();
    auto picker =
        std::dynamic_pointer_cast<places::NowAddressViewController>(home->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_FALSE(picker->ismark);
    EXPECT_EQ(picker->chooiceCityName, "北京市");
    EXPECT_EQ(picker->delegate.lock().get(), form.get());
}

}  // namespace
