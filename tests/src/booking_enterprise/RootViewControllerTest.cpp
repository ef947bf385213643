/*
 * Exercises the enterprise home through the RootViewControllerTest fixture: its startup requests,
 * the service grid built from the types answer, the vehicle pins, reverse geocoding of the device
 * fix and the map centre, and the buttons that push each order form. Most tests answer the types
 * and script geocodes before start(), because start() sends the requests. The fixture's deliver
 * helpers then release the scripted answers in the order the requests were made. Two places are
 * kept apart throughout. Latitude, longtitude and nowAddress follow the device, while jingdu,
 * weidu and address follow the map centre or a picked place.
 */
#include "RootViewControllerTest.h"

#include <cmath>

#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/OneHourController.h"
#include "booking_enterprise/PlaneAirController.h"
#include "booking_enterprise/StationViewController.h"
#include "booking_enterprise/SubcribViewController.h"
#include "common/ButtonsView.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Text.h"
#include "map/PointAnnotation.h"
#include "places/NowAddressViewController.h"
#include "ui/Application.h"

namespace enterprise_test {
namespace {

using booking_enterprise::RootViewController;

// Lets a table of cases carry a plain function pointer that checks the concrete form class;
// dynamic_cast to a const pointer gives null for any other class.
template <class Form>
bool isA(const booking_enterprise::EnterpriseOrderForm* form) {
    return dynamic_cast<const Form*>(form) != nullptr;
}

// Coordinates pass through map conversions, so each axis is compared within 1e-6 degrees instead
// of exactly.
bool near(mapkit::Coordinate a, mapkit::Coordinate b) {
    return std::abs(a.latitude - b.latitude) < 1e-6 && std::abs(a.longitude - b.longitude) < 1e-6;
}

// Loading.

TEST_F(RootViewControllerTest, LoadAsksForTheVehiclesThenTheBusinessServiceTypes) {
    start();
    std::vector<http::RecordedRequest> asked;
    // Other startup requests are filtered out, so only the relative order of the vehicles and
    // types requests is checked.
    for (const auto& request : harness.transport().requests()) {
        if (request.path == kVehiclesPath || request.path == kTypesPath) {
            asked.push_back(request);
        }
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].path, kVehiclesPath);
    EXPECT_TRUE(asked[0].parameters.empty());
    EXPECT_EQ(asked[1].path, kTypesPath);
    EXPECT_EQ(asked[1].parameters, (http::Parameters{{"bId", "1"}}));
    // Until a fix arrives, the bar shows the locating text.
    EXPECT_EQ(barText(), "位置：正在获取。。。");
    // The types' request keeps the busy indicator up until it answers.
    EXPECT_TRUE(harness.driver().isBusyIndicatorShown());
}

using home_test::GridCase;

// Parameterised over GridCase, where each case gives a types answer and the titles and tags
// expected in grid order.
class RootGridTest : public RootViewControllerTest,
                     public ::testing::WithParamInterface<GridCase> {};

TEST_P(RootGridTest, ButtonsTakeTheirPictureByPositionAndTheirTagByValue) {
    answerTypes(GetParam().answer);
    start();
    expectGrid(GetParam());
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    EXPECT_TRUE(home->recentreButton() && home->recentreButton()->superview());
    EXPECT_TRUE(home->centreMarker() && home->centreMarker()->superview());
}

// The case name becomes the suffix of each generated test's name; the seven-type case also carries
// an empty title, which must stay empty.
INSTANTIATE_TEST_SUITE_P(Types, RootGridTest,
                         ::testing::Values(GridCase{"OnCallReservationAirport",
                                                    kThreeTypes,
                                                    {"随叫随到", "预约用车", "自有车辆"},
                                                    {1, 2, 4},
                                                    false},
                                           GridCase{"SevenTypes",
                                                    home_test::kSevenTypes,
                                                    {"随叫随到", "预约用车", "自有车辆", "接送机",
                                                     "接送站", "1小时30公里", ""},
                                                    {1, 2, 3, 4, 5, 8, 9},
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootViewControllerTest, NoServiceTypeShowsTheNotServedBar) {
    // An empty list, an object instead of a list, and a list without type entries all count as no
    // service.
    for (const char* answer : {"[]", R"({"Code":0})", "[1, \"x\"]"}) {
        SCOPED_TRACE(answer);
        answerTypes(answer);
        start();
        EXPECT_TRUE(harness.driver().isTextVisible("当前城市未开通服务"));
        EXPECT_FALSE(home->serviceGrid().buttonView());
        EXPECT_TRUE(home->recentreButton()->superview());
    }
}

TEST_F(RootViewControllerTest, AFailedTypeListIsAskedAgainWhenTheHomeReappearsAndOnlyThen) {
    // A failed types request raises no alert and leaves neither the busy indicator nor the
    // recentre button.
    failNext(kTypesPath);
    start();
    EXPECT_EQ(harness.requestCount(kTypesPath), 1u);
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    EXPECT_FALSE(home->recentreButton());
    EXPECT_TRUE(harness.driver().alerts().empty());

    answerTypes(kThreeTypes);
    // The retry is triggered by the home reappearing, and after a list has arrived, reappearing
    // asks no more.
    leaveAndComeBack();
    EXPECT_EQ(harness.requestCount(kTypesPath), 2u);
    EXPECT_EQ(home->orderStatesArray().size(), 3u);

    leaveAndComeBack();
    EXPECT_EQ(harness.requestCount(kTypesPath), 2u);
}

// The service grid stands on the bottom of the home's view as it finally is: a view that
// changes size after the types arrive (the bar settling, a new login's first layout) moves
// the grid with it, and the arrow keeps its place inside the grid, expanded or not.
class RootServiceGridTest : public RootViewControllerTest {
  protected:
    // Six types, with the airport, hourly, own-fleet and station buttons after the first two, as
    // used by every test in this fixture.
    static constexpr const char* kSixTypes =
        R"([{"Text":"随叫随到","Value":"1"},{"Text":"预约用车","Value":"2"},)"
        R"({"Text":"接送机","Value":"4"},{"Text":"1小时30公里","Value":"8"},)"
        R"({"Text":"自有车辆","Value":"3"},{"Text":"接送站","Value":"5"}])";

    // The grid's top stands `rise` above the view's bottom; the arrow's top is `arrowTop`.
    void expectGrid(double rise, double height, double arrowTop) const {
        auto bounds = home->view()->bounds();
        const auto& grid = home->serviceGrid();
        ASSERT_TRUE(grid.buttonView());
        EXPECT_EQ(grid.buttonView()->frame(),
                  ui::Rect(0, bounds.height() - rise, bounds.width(), height));
        // The arrow is 50 by 50 and centred across the view, so its x is half the width less 25.
        EXPECT_EQ(grid.arrow()->frame(), ui::Rect(bounds.width() / 2 - 25, arrowTop, 50, 50));
    }

    // Keeps the width and changes only the height, then settles so that a layout pass runs.
    void resizeWindow(double height) {
        auto& window = harness.driver().window();
        window.setFrame({0, 0, window.frame().width(), height});
        harness.driver().settle();
    }

    void tapArrow() {
        // The arrow is found by its text; waiting for the animation lets the grid reach its final
        // frame.
        ASSERT_TRUE(harness.driver().tapText("expand"));
        harness.driver().waitForAnimationToEnd();
    }
};

TEST_F(RootServiceGridTest, FollowsTheViewsSizeOnEveryLayoutPassKeepingItsState) {
    answerTypes(kSixTypes);
    start();
    // Collapsed, the grid's top stands 160 above the bottom and it is 180 tall, so 20 runs below
    // the view; expanded, it rises 240 and is 240 tall.
    expectGrid(160, 180, 65);

    resizeWindow(500);
    expectGrid(160, 180, 65);
    tapArrow();
    expectGrid(240, 240, 140);

    resizeWindow(620);
    expectGrid(240, 240, 140);
    tapArrow();
    // Collapsing after a resize gives 160 by 160, with the arrow at 60.
    expectGrid(160, 160, 60);
}

TEST_F(RootServiceGridTest, ANewLoginsHomePlacesItsGridFromItsOwnFinalSize) {
    answerTypes(kSixTypes);
    start();
    tapArrow();
    // The next login builds a new home on the same window; its view is laid out again once
    // its bar settles, after the types may have answered.
    answerTypes(kSixTypes);
    // The vehicles answer is queued too, because starting the new home sends that request again.
    harness.answer(kVehiclesPath, "[]");
    start();
    // The window loses 64 points after the types have answered, so the grid must place itself from
    // the later size.
    resizeWindow(harness.driver().window().frame().height() - 64);
    // The new home starts collapsed even though the previous one was left expanded.
    expectGrid(160, 180, 65);
    tapArrow();
    expectGrid(240, 240, 140);
    EXPECT_EQ(home->serviceGrid().buttonView()->frame().maxY(), home->view()->bounds().height());
}

TEST_F(RootServiceGridTest, TheNotServedBarFollowsTheViewsSize) {
    answerTypes("[]");
    start();
    resizeWindow(480);
    const auto& bar = home->serviceGrid().footButtonView();
    ASSERT_TRUE(bar);
    auto bounds = home->view()->bounds();
    // The not-served bar is 60 tall, and its top stands 124 above the view's bottom after the
    // resize.
    EXPECT_EQ(bar->frame(), ui::Rect(0, bounds.height() - 124, bounds.width(), 60));
}

// Vehicles.

TEST_F(RootViewControllerTest, VehiclePinsShowTheirWorkStateAndLeaveTheMapWhereItWas) {
    // Work states 1, 2 and 3, plus one entry without latitude or state; all four still become
    // pins.
    answerVehicles(R"([{"D_LAT":"31.2319","D_LONG":"121.4815","D_WORKSTATUS":"1"},)"
                   R"({"D_LAT":"31.2290","D_LONG":"121.4700","D_WORKSTATUS":"2"},)"
                   R"({"D_LAT":"31.2350","D_LONG":"121.4760","D_WORKSTATUS":"3"},)"
                   R"({"D_LONG":"121.4760"}])");
    start();
    auto& map = *home->mapView();
    auto centre = map.centerCoordinate();
    harness.driver().settle();
    ASSERT_EQ(map.annotations().size(), 4u);
    std::vector<std::string> images;
    for (const auto& pin : map.annotations()) {
        auto view = home->viewForAnnotation(map, pin);
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->animatesDrop());
        EXPECT_EQ(view->reuseIdentifier(), "myAnnotation");
        // Each pin's tag indexes the vehicle list, and a missing work state is read as an empty
        // string.
        images.push_back(home->vehiclePins().imageFor(
            home->vehiclePins()
                .VehicleLocationArr()[static_cast<std::size_t>(
                    std::static_pointer_cast<mapkit::PointAnnotation>(pin)->tag())]
                .D_WORKSTATUS.value_or("")));
    }
    // State 1 and state 2 each get their own image, while state 3 and a missing state share one.
    EXPECT_EQ(images, (std::vector<std::string>{"img_car_new", "bb", "aa", "aa"}));
    // Placing the pins must not move the map.
    EXPECT_TRUE(near(map.centerCoordinate(), centre));
}

TEST_F(RootViewControllerTest, AFailedOrUnreadableVehicleListPlacesNoPin) {
    failNext(kVehiclesPath);
    start();
    // A failed list leaves the map without pins and raises no alert.
    EXPECT_TRUE(home->mapView()->annotations().empty());
    EXPECT_TRUE(harness.driver().alerts().empty());
}

// Locating and addresses.

TEST_F(RootViewControllerTest, TheFirstFixCentresTheMapAndNamesTheDevicesOwnPlace) {
    answerTypes(kThreeTypes);
    // Geocode answers are scripted in request order: the fix first, then the region change the fix
    // causes.
    scriptGeocodes({place(kDeviceAddress), place("上海市黄浦区人民大道201号")});
    start();
    letDeviceFix();
    EXPECT_TRUE(near(home->mapView()->centerCoordinate(), kDevice));
    EXPECT_DOUBLE_EQ(home->latitude(), kDevice.latitude);
    EXPECT_DOUBLE_EQ(home->longtitude(), kDevice.longitude);
    auto sent = geocodes();
    ASSERT_EQ(sent.size(), 2u);  // the fix, then the region change it made
    EXPECT_TRUE(near(sent[0].point, kDevice));

    deliverGeocode(0);
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);
    // The fix's answer fills only the device's address; the pick-up address waits for the second
    // answer.
    EXPECT_EQ(home->address(), "");
    EXPECT_EQ(barText(), std::string("位置:") + kDeviceAddress);
    // The tap area over the bar reads as its text, so the bar can be found by what it shows.
    EXPECT_TRUE(harness.driver().isTextVisible(std::string("位置:") + kDeviceAddress));
    EXPECT_EQ(home->locationcityName(), "上海市");
    // The located city is also stored in user defaults under location_City.
    EXPECT_EQ(foundation::UserDefaults::standard().text("location_City"), "上海市");

    deliverGeocode(1);
    EXPECT_EQ(home->address(), "上海市黄浦区人民大道201号");
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);
    EXPECT_EQ(barText(), "位置:上海市黄浦区人民大道201号");
}

TEST_F(RootViewControllerTest, AnAddressOfAPlaceThatAnswersBeforeTheFixIsNeverTheDevicesOwn) {
    scriptGeocodes(
        {place("上海市浦东新区世纪大道1号"), place(kDeviceAddress), place(kDeviceAddress)});
    start();
    // Panning before the fix sends a geocode for the panned point first.
    home->mapView()->setRegion({{31.2397, 121.4997}, {0.1, 0.1}}, false);
    harness.driver().settle();
    letDeviceFix();
    auto sent = geocodes();
    ASSERT_GE(sent.size(), 2u);
    // The pan's answer arrives first: it names the pick-up point, not the device.
    deliverGeocode(0);
    // That first answer fills only address; nowAddress stays empty until the fix's own answer is
    // delivered.
    EXPECT_EQ(home->nowAddress(), "");
    EXPECT_EQ(home->address(), "上海市浦东新区世纪大道1号");
    deliverGeocode(1);
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);
}

TEST_F(RootViewControllerTest, AFailedAddressClearsThePickUpAddressButKeepsTheBar) {
    scriptGeocodes({place(kDeviceAddress), place("上海市黄浦区人民大道201号")});
    // A not-found answer is queued behind the two scripted places and meets the third geocode.
    mapkit::MapScript::answerReverseGeocode({}, mapkit::SearchError::ResultNotFound);
    start();
    letDeviceFix();
    deliverGeocode(0);
    deliverGeocode(1);
    ASSERT_EQ(home->address(), "上海市黄浦区人民大道201号");
    home->mapView()->setRegion({{31.3, 121.5}, {0.1, 0.1}}, false);
    harness.driver().settle();
    deliverGeocode(2);
    // The failure empties address, while the bar keeps the last text it showed.
    EXPECT_EQ(home->address(), "");
    EXPECT_EQ(barText(), "位置:上海市黄浦区人民大道201号");
}

TEST_F(RootViewControllerTest, APlacePickedBeforeTheFirstFixStaysAndTheFixStillLocatesTheDevice) {
    answerTypes(kThreeTypes);
    scriptGeocodes({place("上海市浦东新区世纪大道1号"), place(kDeviceAddress)});
    start();
    // A place is picked through the picker callback before any fix, with ismark set.
    home->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "东方明珠上海市浦东新区世纪大道1号", "31.239700", "121.499700", true, "上海市", true);
    harness.driver().settle();
    letDeviceFix();
    mapkit::MapScript::deliverAll();
    harness.driver().settle();

    // The fix does not pull the map back: the centre and jingdu stay on the picked place while
    // latitude and longtitude take the device.
    EXPECT_TRUE(near(home->mapView()->centerCoordinate(), {31.2397, 121.4997}));
    EXPECT_DOUBLE_EQ(home->jingdu(), 31.2397);
    EXPECT_DOUBLE_EQ(home->latitude(), kDevice.latitude);
    EXPECT_DOUBLE_EQ(home->longtitude(), kDevice.longitude);
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);
    EXPECT_EQ(home->address(), "上海市浦东新区世纪大道1号");
    EXPECT_EQ(barText(), "位置:上海市浦东新区世纪大道1号");

    // The service buttons are open to the person now.
    harness.driver().tapText("随叫随到");
    // Once the fix has arrived, tapping a service no longer gives the not-located prompt.
    EXPECT_FALSE(harness.driver().isTextVisible("尚未定位成功"));
}

TEST_F(RootViewControllerTest, IsLocationMakesTheNextFixRecentreOnTheDevice) {
    scriptGeocodes({place(kDeviceAddress), place(kDeviceAddress),
                    place("上海市浦东新区世纪大道1号"), place("上海市浦东新区世纪大道1号"),
                    place(kDeviceAddress), place(kDeviceAddress)});
    start();
    letDeviceFix();
    home->reloadCityName_andLat_andLog_andaddType_city_andismark(
        "东方明珠", "31.239700", "121.499700", true, "上海市", true);
    harness.driver().settle();
    ASSERT_TRUE(near(home->mapView()->centerCoordinate(), {31.2397, 121.4997}));

    // Posting isLocation makes the next fix recentre on the device even though a place was picked.
    foundation::NotificationCenter::defaultCenter().post("isLocation");
    leaveAndComeBack();
    letDeviceFix();
    EXPECT_TRUE(near(home->mapView()->centerCoordinate(), kDevice));
    // Recentring also moves jingdu to the device's latitude.
    EXPECT_DOUBLE_EQ(home->jingdu(), kDevice.latitude);
}

TEST_F(RootViewControllerTest, TheCentreMarkerStandsOnThePickUpPoint) {
    answerTypes(kThreeTypes);
    start();
    auto& map = *home->mapView();
    const auto& marker = *home->centreMarker();
    // The marker's centre is carried from the home view into window space, then into map space,
    // and read back as a coordinate; it must be the map centre, the pick-up point.
    ui::Point middle{marker.frame().midX(), marker.frame().midY()};
    auto shown = map.coordinateAt(map.convertFromWindow(home->view()->convertToWindow(middle)));
    EXPECT_TRUE(near(shown, map.centerCoordinate()));
}

// Service buttons and alerts.

TEST_F(RootViewControllerTest, AServiceButtonBeforeTheDeviceIsLocatedLeadsToTheLocationSettings) {
    answerTypes(kThreeTypes);
    start();
    // No fix has arrived, so this button must take the not-located path.
    expectNotLocatedOn("预约用车");
}

TEST_F(RootViewControllerTest, TheAddressBarOpensThePickerForThePickUp) {
    answerTypes(kThreeTypes);
    start();
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("addressBar")));
    auto picker =
        std::dynamic_pointer_cast<places::NowAddressViewController>(harness.driver().topScreen());
    ASSERT_TRUE(picker);
    // ismark is set because the picker serves the pick-up, and the home is its delegate.
    EXPECT_TRUE(picker->ismark);
    EXPECT_EQ(picker->delegate.lock().get(), home.get());
}

// Each service button opens its form with the located city and the device's own place; the
// forms that start from the pick-up also get it. Only the on-call form appears without the
// push's slide.
TEST_F(RootViewControllerTest, TheServiceButtonsOpenTheirFormsWithTheHomesPlaces) {
    struct Case {
        const char* button;
        bool withPickUp;
        bool animated;
        bool (*isTheForm)(const booking_enterprise::EnterpriseOrderForm*);
    };
    // Only the on-call and reservation forms receive the pick-up; the others get an empty address
    // and empty pick-up coordinates.
    const Case cases[] = {
        {"随叫随到", true, false, &isA<booking_enterprise::FastCarViewController>},
        {"预约用车", true, true, &isA<booking_enterprise::SubcribViewController>},
        {"1小时30公里", false, true, &isA<booking_enterprise::OneHourController>},
        {"接送机", false, true, &isA<booking_enterprise::PlaneAirController>},
        {"接送站", false, true, &isA<booking_enterprise::StationViewController>},
    };
    // The airport's button stands third, with that position's picture: its value still decides.
    // The open grid's arrow lies over the name of the second row's middle button, not tapped.
    answerTypes(R"([{"Text":"随叫随到","Value":"1"},{"Text":"预约用车","Value":"2"},)"
                R"({"Text":"接送机","Value":"4"},{"Text":"1小时30公里","Value":"8"},)"
                R"({"Text":"自有车辆","Value":"3"},{"Text":"接送站","Value":"5"}])");
    scriptGeocodes({place(kDeviceAddress), place("上海市黄浦区人民大道201号")});
    start();
    letDeviceFix();
    deliverGeocode(0);
    deliverGeocode(1);
    // The grid is expanded so that the second row's buttons can be tapped by their text.
    ASSERT_TRUE(harness.driver().tapText("expand"));
    harness.driver().waitForAnimationToEnd();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The form's own requests are answered, so that its busy indicator goes again.
        harness.answer("Order/GetVehcLevelList", "[]");
        harness.answer("Order/GetIdByCityName", R"({"CityId": 1})");
        ASSERT_TRUE(harness.driver().tapText(c.button));
        auto form = std::dynamic_pointer_cast<booking_enterprise::EnterpriseOrderForm>(
            harness.driver().topScreen());
        ASSERT_TRUE(form);
        EXPECT_TRUE(c.isTheForm(form.get()));
        EXPECT_EQ(stack->lastTransitionAnimated(), c.animated);
        EXPECT_EQ(form->City_Name, "上海市");
        EXPECT_EQ(form->nowAddress, kDeviceAddress);
        EXPECT_EQ(form->latitude, foundation::Text::fixed(kDevice.latitude));
        EXPECT_EQ(form->longtitude, foundation::Text::fixed(kDevice.longitude));
        if (c.withPickUp) {
            EXPECT_EQ(form->address, "上海市黄浦区人民大道201号");
            EXPECT_EQ(form->yuyuelat, foundation::Text::fixed(home->jingdu()));
            EXPECT_EQ(form->yuyuelng, foundation::Text::fixed(home->weidu()));
        } else {
            EXPECT_EQ(form->address, "");
            EXPECT_EQ(form->yuyuelat, "");
        }
        // Returning to the home without animation clears the stack before the next button is
        // tapped.
        stack->popTo(home, false);
        harness.driver().settle();
    }
}

TEST_F(RootViewControllerTest, LocationTurnedOffIsToldAtLoad) {
    for (auto status :
         {mapkit::AuthorizationStatus::Denied, mapkit::AuthorizationStatus::Restricted}) {
        // Both refusing statuses must raise the same alert at load; pressing its button dismisses
        // it so the next start begins with no alert.
        mapkit::DeviceLocation::setAuthorization(status);
        start();
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "温馨提示");
        EXPECT_EQ(alerts[0].message,
                  "定位已关闭，请到->设置->隐私->定位服务->Velqor专车->开启定位功能");
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
    }
}

}  // namespace
}  // namespace enterprise_test
