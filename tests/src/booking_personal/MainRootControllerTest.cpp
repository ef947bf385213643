/*
 * Tests the personal home screen against a scripted transport and scripted map searches: what it
 * asks for on load, how it follows the located city, how it fills the service grid and shows
 * vehicle pins, and which form, picker or guard each tap opens. Each test builds the same fixture:
 * a personal user installed in SetUp, then the home started through the map-home base. Most tests
 * call startLocated to get a first fix and its address, and panTo to move the pick-up to another
 * address. Geocode answers must be scripted before the map move or fix that asks for them, and
 * HTTP answers before the request that uses them, because both are consumed in the order they are
 * queued.
 */
#include "booking_personal/MainRootController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking_personal/PlaneAirPersonController.h"
#include "booking_personal/WithinCallViewController.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "map/LocationService.h"
#include "map/MapScript.h"
#include "map/PointAnnotation.h"
#include "models/UserModel.h"
#include "places/PostAddressController.h"
#include "src/home/MapHomeFixture.h"
#include "support/DiskFaults.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/ViewController.h"

namespace {

using booking_personal::MainRootController;

// Each request to this path carries exactly one parameter, "name", holding a city; typeNamesAsked
// checks this on every request it reads.
constexpr const char* kTypesPath = "PersonalOrder/GetEnabledOrderTypeList";
constexpr const char* kVehiclesPath = "Driver/GetCurrentList";
// Only the menu runs this guard, with the login record's lrId; loading and the address bar never
// reach it.
constexpr const char* kGuardPath = "Customer/WhetherQuit";
constexpr const char* kLevelsPath = "PersonalOrder/GetVehcLevelList";
// Map centres for panTo; the test expects a geocode answer paired with each (kPudong, kBeijing),
// not a real lookup.
constexpr mapkit::Coordinate kPearlTower{31.2397, 121.4997};
constexpr mapkit::Coordinate kTiananmen{39.9087, 116.3975};
// The five types the service offers in 上海市 and 北京市, in its order.
constexpr const char* kFiveTypes =
    R"([{"Text":"随叫随到","Value":"1"},{"Text":"预约用车","Value":"2"},)"
    R"({"Text":"接送机","Value":"4"},{"Text":"接送站","Value":"5"},)"
    R"({"Text":"1小时30公里","Value":"8"}])";

// Map centres pass through region math, so exact equality would fail; a 1e-6 degree tolerance on
// each axis is far below any distance the tests separate.
bool near(mapkit::Coordinate a, mapkit::Coordinate b) {
    return std::abs(a.latitude - b.latitude) < 1e-6 && std::abs(a.longitude - b.longitude) < 1e-6;
}

// The personal home as the login leaves it, for a logged-in personal user.
class MainRootControllerTest : public home_test::MapHomeFixture<MainRootController> {
  protected:
    // The tests rely on kShanghai and kPudong resolving to the same city, 上海市, because panning
    // between them asks for no new types, while kBeijing names its city explicitly.
    static inline const mapkit::ReverseGeocodeResult kShanghai = place(kDeviceAddress);
    static inline const mapkit::ReverseGeocodeResult kPudong = place("上海市浦东新区世纪大道1号");
    static inline const mapkit::ReverseGeocodeResult kBeijing =
        place("北京市东城区长安街", "北京市");

    // The base SetUp runs first, then the personal user is set; lrId "77" is the value the menu
    // guard must post as "lrid".
    void SetUp() override {
        MapHomeFixture::SetUp();
        auto user = std::make_shared<models::UserModel>();
        user->PU_ID = "1";
        user->lrId = "77";
        harness.delegate()->userPersonModel = user;
    }

    // Shows the home, lets the device's fix arrive and answers its address (and the region
    // change the fix makes) with `answer`, the types of its city answering `types`.
    void startLocated(const std::string& types = kFiveTypes,
                      const mapkit::ReverseGeocodeResult& answer = kShanghai) {
        // Queued before start so the first types request, made once the first address arrives,
        // finds it.
        harness.answer(kTypesPath, types);
        // Scripted before start because the fix triggers the searches, and the answers are used in
        // queue order.
        scriptGeocodes({answer, answer});
        start();
        letDeviceFix();
        deliverAllGeocodes();
    }

    // Delivering alone runs the callbacks; the settle lets the UI they change update before any
    // assertion reads it.
    void deliverAllGeocodes() {
        mapkit::MapScript::deliverAll();
        harness.driver().settle();
    }

    // Moves the map as a drag would, its next address answering `answer`.
    void panTo(mapkit::Coordinate centre, const mapkit::ReverseGeocodeResult& answer) {
        scriptGeocodes({answer});
        // Not animated, so the region change and its reverse geocode happen within the settle
        // rather than after an animation.
        home->mapView()->setRegion({centre, {0.1, 0.1}}, false);
        harness.driver().settle();
        deliverAllGeocodes();
    }

    void failNextTypes() {
        // A queued failure is used by the next types request; any answer queued after it waits for
        // the request that follows.
        harness.transport().enqueue(
            kTypesPath, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
    }

    std::vector<std::string> typeNamesAsked() {
        std::vector<std::string> names;
        for (const auto& request : harness.transport().requestsTo(kTypesPath)) {
            EXPECT_EQ(request.parameters.size(), 1u);
            // value_or turns a request with no name into "<absent>", so the comparison fails
            // visibly instead of matching an empty city.
            names.push_back(request.parameter("name").value_or("<absent>"));
        }
        return names;
    }

    std::string storedCity() const {
        // The "<absent>" default lets an unset key differ from a stored empty string in the
        // comparisons.
        return foundation::UserDefaults::standard().text("location_City").value_or("<absent>");
    }
};

// Loading.

TEST_F(MainRootControllerTest, LoadAsksForTheVehiclesOnlyAndShowsTheMapsControls) {
    start();
    EXPECT_EQ(harness.requestCount(kVehiclesPath), 1u);
    // No city is known before a fix, so the types wait, and the guard is not part of loading.
    EXPECT_EQ(harness.requestCount(kTypesPath), 0u);
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
    EXPECT_TRUE(harness.driver().isTextVisible("Ondrel约车个人版"));
    // The waiting text uses a full-width colon and ellipsis, while a located address is shown
    // after an ASCII "位置:"; the comparisons depend on that difference.
    EXPECT_EQ(barText(), "位置：正在获取。。。");
    EXPECT_EQ(mapkit::LocationService::desiredAccuracy(), mapkit::kAccuracyBest);
    EXPECT_EQ(mapkit::LocationService::distanceFilter(), 100);
    // The recentre button and the marker stand before any service type is known.
    ASSERT_TRUE(home->recentreButton() && home->recentreButton()->superview());
    ASSERT_TRUE(home->centreMarker() && home->centreMarker()->superview());
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
}

// The types follow the located city: asked for by its name at the first address, again for
// each other city the pick-up comes to, never twice in a row for the same city.
TEST_F(MainRootControllerTest, TheTypesAreAskedForByTheCityOfThePickUpWhenItChanges) {
    // A city stored by an earlier run is shown at start, but the types are never asked for it.
    foundation::UserDefaults::standard().setText("location_City", "广州市");
    harness.answer(kTypesPath, kFiveTypes);
    scriptGeocodes({kShanghai, kShanghai});
    start();
    EXPECT_EQ(home->locationcityName(), "广州市");
    letDeviceFix();
    // The fix alone asks for nothing; the types wait for its address.
    EXPECT_TRUE(typeNamesAsked().empty());

    deliverGeocode(0);
    EXPECT_EQ(typeNamesAsked(), std::vector<std::string>{"上海市"});
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);
    EXPECT_EQ(home->address(), kDeviceAddress);
    EXPECT_EQ(barText(), std::string("位置:") + kDeviceAddress);
    EXPECT_EQ(home->locationcityName(), "上海市");
    EXPECT_EQ(storedCity(), "上海市");
    EXPECT_EQ(home->orderStatesArray().size(), 5u);

    // The second geocode, answering the fix's region change, is the same city, as is Pudong, so
    // the list still holds one name.
    deliverGeocode(1);
    panTo(kPearlTower, kPudong);
    EXPECT_EQ(typeNamesAsked(), std::vector<std::string>{"上海市"});
    EXPECT_EQ(home->address(), "上海市浦东新区世纪大道1号");
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);

    // An empty list for Beijing shows the unserved notice and leaves no button view.
    harness.answer(kTypesPath, "[]");
    panTo(kTiananmen, kBeijing);
    EXPECT_EQ(typeNamesAsked(), (std::vector<std::string>{"上海市", "北京市"}));
    EXPECT_EQ(storedCity(), "北京市");
    EXPECT_TRUE(harness.driver().isTextVisible("当前城市未开通服务"));
    EXPECT_FALSE(home->serviceGrid().buttonView());

    // Back in Shanghai the types are asked again, because the last city asked for was Beijing, not
    // Shanghai.
    harness.answer(kTypesPath, kFiveTypes);
    panTo(kDevice, kShanghai);
    EXPECT_EQ(typeNamesAsked(), (std::vector<std::string>{"上海市", "北京市", "上海市"}));
    EXPECT_FALSE(harness.driver().isTextVisible("当前城市未开通服务"));
    EXPECT_TRUE(home->serviceGrid().buttonView());
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
}

// No types answer is queued, so the request stays pending and the indicator with it.
TEST_F(MainRootControllerTest, TheTypeRequestKeepsTheBusyIndicatorUpUntilItAnswers) {
    scriptGeocodes({kShanghai});
    start();
    letDeviceFix();
    deliverGeocode(0);
    ASSERT_EQ(harness.requestCount(kTypesPath), 1u);
    EXPECT_TRUE(harness.driver().isBusyIndicatorShown());
}

TEST_F(MainRootControllerTest, AFailedTypeListIsAskedAgainWhenTheHomeReappearsAndOnlyThen) {
    // Queued before startLocated's "[]", so the first types request fails and the "[]" waits for
    // the second.
    failNextTypes();
    startLocated("[]");
    // The failure's answer was used up; the queued list waits for the next request.
    ASSERT_EQ(harness.requestCount(kTypesPath), 1u);
    EXPECT_FALSE(harness.driver().isBusyIndicatorShown());
    EXPECT_FALSE(home->serviceGrid().buttonView());
    EXPECT_FALSE(home->serviceGrid().footButtonView());
    EXPECT_TRUE(harness.driver().alerts().empty());

    // The same city again does not ask; coming back does.
    panTo(kPearlTower, kPudong);
    EXPECT_EQ(harness.requestCount(kTypesPath), 1u);
    // Reappearing retries only because the last list failed; this request gets the queued "[]".
    leaveAndComeBack();
    EXPECT_EQ(typeNamesAsked(), (std::vector<std::string>{"上海市", "上海市"}));
    EXPECT_TRUE(harness.driver().isTextVisible("当前城市未开通服务"));

    leaveAndComeBack();
    // The last list arrived, even though it was empty, so a further return asks nothing: the count
    // stays at 2.
    EXPECT_EQ(harness.requestCount(kTypesPath), 2u);
}

TEST_F(MainRootControllerTest, OnlyTheNewestCitysTypesAreShown) {
    startLocated();
    // On demand, requests are held until the test delivers them by id, so their answers can arrive
    // out of order.
    harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
    harness.answer(kTypesPath, "[]");
    panTo(kTiananmen, kBeijing);
    harness.answer(kTypesPath, kFiveTypes);
    panTo(kDevice, kShanghai);
    auto sent = harness.transport().requestsTo(kTypesPath);
    // The located Shanghai request, then Beijing, then Shanghai again.
    ASSERT_EQ(sent.size(), 3u);
    // The newer city answers first; the older answer that follows is dropped.
    ASSERT_TRUE(harness.transport().deliver(sent[2].id));
    harness.driver().settle();
    ASSERT_TRUE(harness.transport().deliver(sent[1].id));
    harness.driver().settle();
    EXPECT_EQ(home->orderStatesArray().size(), 5u);
    EXPECT_FALSE(harness.driver().isTextVisible("当前城市未开通服务"));
}

// With the disk full the located city is kept for the run only: the forms still ask for the
// levels of the city the home shows, not one an earlier run stored, nor none on a first run.
class MainRootFullDiskTest : public MainRootControllerTest,
                             public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(MainRootFullDiskTest, TheFormsAskForTheLocatedCity) {
    // The parameter is a city stored before the disk fills, or nothing for a first run.
    if (const auto& earlier = GetParam()) {
        ASSERT_TRUE(foundation::UserDefaults::standard().setText("location_City", *earlier));
    }
    // The disk stays full while this object lives, which covers the whole located run below.
    testsupport::FullDisk disk;
    startLocated();
    EXPECT_EQ(home->locationcityName(), "上海市");
    // Within the run the city still reads as located, so the forms can use it.
    EXPECT_EQ(storedCity(), "上海市");

    harness.answer(kLevelsPath, "[]");
    ASSERT_TRUE(harness.driver().tapText("随叫随到"));
    auto levels = harness.transport().requestsTo(kLevelsPath);
    ASSERT_EQ(levels.size(), 1u);
    // The levels request must name the city shown now, not 北京市 from an earlier run and not an
    // empty one.
    EXPECT_EQ(levels[0].parameter("name"), std::optional<std::string>("上海市"));

    // Only the file is older: a restart finds what the earlier run stored.
    foundation::UserDefaults::resetStandardForTesting();
    // After the reload, the value written on the earlier run, or its absence, comes back, showing
    // that the located city reached only memory.
    EXPECT_EQ(storedCity(), GetParam().value_or("<absent>"));
}

INSTANTIATE_TEST_SUITE_P(EarlierRun, MainRootFullDiskTest,
                         ::testing::Values(std::optional<std::string>("北京市"), std::nullopt),
                         [](const auto& info) {
                             // Names each instance after its parameter, so a failure shows which
                             // earlier state broke.
                             return std::string(info.param ? "StoredBeijing" : "FirstRun");
                         });

// The grid.

using home_test::GridCase;

class MainRootGridTest : public MainRootControllerTest,
                         public ::testing::WithParamInterface<GridCase> {};

// Each GridCase gives the answer, the expected picture names by position, the tags by the
// service's values, and a flag that expectGrid checks.
TEST_P(MainRootGridTest, ButtonsTakeTheirPictureByPositionAndTheirTagByValue) {
    startLocated(GetParam().answer);
    expectGrid(GetParam());
}

// In AnotherOrder the pictures follow position (随叫随到, 预约用车) while the tags keep the values 5 and
// 1, which is the rule named in the test.
INSTANTIATE_TEST_SUITE_P(
    Types, MainRootGridTest,
    ::testing::Values(GridCase{"TheServicesFive",
                               kFiveTypes,
                               {"随叫随到", "预约用车", "接送机", "接送站", "1小时30公里"},
                               {1, 2, 4, 5, 8},
                               true},
                      GridCase{"AnotherOrder",
                               R"([{"Text":"接送站","Value":"5"},{"Text":"随叫随到","Value":"1"}])",
                               {"随叫随到", "预约用车"},
                               {5, 1},
                               false},
                      // More types than pictures: the seventh has none, and nothing breaks.
                      GridCase{"SevenTypes",
                               home_test::kSevenTypes,
                               {"随叫随到", "预约用车", "接送机", "接送站", "1小时30公里",
                                "自有车辆", ""},
                               {1, 2, 3, 4, 5, 8, 9},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainRootControllerTest, TheExpandArrowIsFoundByItsNameAndTogglesTheGrid) {
    startLocated();
    auto height = [&] { return home->serviceGrid().buttonView()->frame().height(); };
    // The grid starts collapsed at 180; the arrow, found by the id "VM_ID_Btn", grows it to 240
    // and leaves its tag at 101.
    EXPECT_EQ(height(), 180);
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("VM_ID_Btn")));
    harness.driver().waitForAnimationToEnd();
    EXPECT_EQ(height(), 240);
    EXPECT_EQ(home->serviceGrid().arrow()->tag(), 101);
}

// Vehicles.

TEST_F(MainRootControllerTest, VehiclePinsShowTheirWorkStateInPurpleAndLeaveTheMapWhereItWas) {
    // Work states 1, 2 and 3 each map to their own image: img_car_new, aa and bb.
    harness.answer(kVehiclesPath, R"([{"D_LAT":"31.2319","D_LONG":"121.4815","D_WORKSTATUS":"1"},)"
                                  R"({"D_LAT":"31.2290","D_LONG":"121.4700","D_WORKSTATUS":"2"},)"
                                  R"({"D_LAT":"31.2350","D_LONG":"121.4760","D_WORKSTATUS":"3"}])");
    start();
    auto& map = *home->mapView();
    auto centre = map.centerCoordinate();
    ASSERT_EQ(map.annotations().size(), 3u);
    std::vector<std::string> images;
    for (const auto& pin : map.annotations()) {
        auto view = home->viewForAnnotation(map, pin);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->pinColor(), mapkit::PinColor::Purple);
        EXPECT_EQ(view->reuseIdentifier(), "myAnnotation");
        // A pin's tag is its index into VehicleLocationArr, which is how each pin finds its
        // vehicle's work state.
        auto index = std::static_pointer_cast<mapkit::PointAnnotation>(pin)->tag();
        images.push_back(
            home->vehiclePins().imageFor(home->vehiclePins()
                                             .VehicleLocationArr()[static_cast<std::size_t>(index)]
                                             .D_WORKSTATUS.value_or("")));
    }
    EXPECT_EQ(images, (std::vector<std::string>{"img_car_new", "aa", "bb"}));
    // No pin moves the pick-up point, and no address search was made for one.
    EXPECT_TRUE(near(map.centerCoordinate(), centre));
    EXPECT_TRUE(geocodes().empty());
}

// Addresses.

TEST_F(MainRootControllerTest, AFailedAddressChangesNothing) {
    startLocated();
    // A geocode answered with no result must leave the address, the bar and the type count as the
    // fix left them.
    mapkit::MapScript::answerReverseGeocode({}, mapkit::SearchError::ResultNotFound);
    home->mapView()->setRegion({{31.3, 121.5}, {0.1, 0.1}}, false);
    harness.driver().settle();
    deliverAllGeocodes();
    EXPECT_EQ(home->address(), kDeviceAddress);
    EXPECT_EQ(barText(), std::string("位置:") + kDeviceAddress);
    EXPECT_EQ(harness.requestCount(kTypesPath), 1u);
}

TEST_F(MainRootControllerTest, AddressesThatAnswerWhileAFormCoversTheHomeStillCount) {
    startLocated();
    panTo(kPearlTower, kPudong);
    harness.answer(kTypesPath, "[]");
    scriptGeocodes({kBeijing});
    home->mapView()->setRegion({kTiananmen, {0.1, 0.1}}, false);
    harness.driver().settle();
    // A plain screen is pushed between the map move and the geocode's delivery, so the answer
    // arrives while the home is covered.
    stack->push(ui::ViewController::create(), false);
    harness.driver().settle();
    deliverAllGeocodes();
    EXPECT_EQ(barText(), "位置:北京市东城区长安街");
    EXPECT_EQ(storedCity(), "北京市");
    EXPECT_EQ(typeNamesAsked(), (std::vector<std::string>{"上海市", "北京市"}));
}

TEST_F(MainRootControllerTest, APlacePickedBeforeTheFirstFixStaysAndTheFixStillLocatesTheDevice) {
    harness.answer(kTypesPath, kFiveTypes);
    // Answers are used in order: kPudong for the picked place's region change, then kShanghai for
    // the device's fix.
    scriptGeocodes({kPudong, kShanghai});
    start();
    // With ismark true the pick sets the map centre and the pick-up before any fix arrives.
    home->reloadCityName_andLat_andLog_city_andIsmark("东方明珠上海市浦东新区世纪大道1号",
                                                      "31.239700", "121.499700", "上海市", true);
    harness.driver().settle();
    letDeviceFix();
    deliverAllGeocodes();

    // The fix later fills latitude, longtitude and nowAddress from the device without moving the
    // map back from the picked place.
    EXPECT_TRUE(near(home->mapView()->centerCoordinate(), kPearlTower));
    EXPECT_DOUBLE_EQ(home->latitude(), kDevice.latitude);
    EXPECT_DOUBLE_EQ(home->longtitude(), kDevice.longitude);
    EXPECT_EQ(home->nowAddress(), kDeviceAddress);
    EXPECT_EQ(home->address(), "上海市浦东新区世纪大道1号");
    EXPECT_EQ(barText(), "位置:上海市浦东新区世纪大道1号");
    EXPECT_EQ(home->city(), "上海市");
    EXPECT_EQ(typeNamesAsked(), std::vector<std::string>{"上海市"});

    // Located now, a service button no longer refuses.
    ASSERT_TRUE(harness.driver().tapText("预约用车"));
    EXPECT_TRUE(harness.driver().alerts().empty());
}

TEST_F(MainRootControllerTest, AFormStartsFromThePlacesOfTheTap) {
    startLocated();
    scriptGeocodes({kBeijing});
    home->reloadCityName_andLat_andLog_city_andIsmark("天安门北京市东城区长安街", "39.908700",
                                                      "116.397500", "北京市", true);
    harness.answer(kTypesPath, kFiveTypes);
    harness.driver().settle();
    deliverAllGeocodes();

    auto places = home->openingPlaces();
    using foundation::Text;
    EXPECT_EQ(places.position.address, "北京市东城区长安街");
    // jingdu pairs with latitude and weidu with longitude here, as the near check against
    // kTiananmen shows; both are formatted by Text::fixed.
    EXPECT_EQ(places.position.yuyuelat, Text::fixed(home->jingdu()));
    EXPECT_EQ(places.position.yuyuelng, Text::fixed(home->weidu()));
    EXPECT_TRUE(near({home->jingdu(), home->weidu()}, kTiananmen));
    EXPECT_EQ(places.position.nowAddress, kDeviceAddress);
    // latitude and longtitude stay the device's coordinates, not the tapped place's, while
    // City_Name stays empty even though the city is 北京市.
    EXPECT_EQ(places.position.latitude, "31.230416");
    EXPECT_EQ(places.position.longtitude, "121.473701");
    EXPECT_EQ(places.position.City_Name, "");
    EXPECT_EQ(places.city, "北京市");

    // The on-call form takes them, and appears without the push's slide.
    harness.answer("PersonalOrder/GetVehcLevelList", "[]");
    ASSERT_TRUE(harness.driver().tapText("随叫随到"));
    auto form = std::dynamic_pointer_cast<booking_personal::WithinCallViewController>(
        harness.driver().topScreen());
    ASSERT_TRUE(form);
    // Read from the stack: the form appears without the push's slide.
    EXPECT_FALSE(stack->lastTransitionAnimated());
    EXPECT_EQ(form->address, places.position.address);
    EXPECT_EQ(form->yuyuelat, places.position.yuyuelat);
    EXPECT_EQ(form->yuyuelng, places.position.yuyuelng);
    EXPECT_EQ(form->nowAddress, kDeviceAddress);
    EXPECT_EQ(form->latitude, "31.230416");
    EXPECT_EQ(form->longtitude, "121.473701");
}

// The transfer forms take the device's place; neither end starts at the map centre.
TEST_F(MainRootControllerTest, TheTransferButtonsOpenTheAirportAndTheStationForm) {
    startLocated();
    // Taps the expand arrow first, as the grid test does, before tapping the transfer buttons.
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("VM_ID_Btn")));
    harness.driver().waitForAnimationToEnd();
    for (const char* button : {"接送机", "接送站"}) {
        SCOPED_TRACE(button);
        harness.answer("PersonalOrder/GetVehcLevelList", "[]");
        ASSERT_TRUE(harness.driver().tapText(button));
        auto form = std::dynamic_pointer_cast<booking_personal::PersonalTransferForm>(
            harness.driver().topScreen());
        ASSERT_TRUE(form);
        bool airport = std::string(button) == "接送机";
        // Both buttons open a PersonalTransferForm; only the airport one is also a
        // PlaneAirPersonController, and the first segment title tells which one it is.
        EXPECT_EQ(bool(std::dynamic_pointer_cast<booking_personal::PlaneAirPersonController>(form)),
                  airport);
        EXPECT_EQ(form->segmentControl()->segmentTitles().front(), airport ? "接机" : "接站");
        EXPECT_FALSE(stack->lastTransitionAnimated());
        EXPECT_EQ(form->nowAddress, kDeviceAddress);
        EXPECT_EQ(form->latitude, "31.230416");
        EXPECT_EQ(form->longtitude, "121.473701");
        // Showing the direction's prompt means the pick-up was not filled from the map centre.
        EXPECT_EQ(form->rows()->pickUpLabel()->text(), form->direction().pickUpPrompt);
        // Popped without animation, so the next round taps buttons on the home.
        stack->pop(false);
        harness.driver().settle();
    }
}

// Buttons, the address bar and the menu.

TEST_F(MainRootControllerTest, AServiceButtonBeforeTheDeviceIsLocatedLeadsToTheLocationSettings) {
    // Types can arrive for a panned-to place even though the device has no fix; the button must
    // still refuse.
    harness.answer(kTypesPath, kFiveTypes);
    start();
    // The types of a panned-to place came, but the device has no fix yet.
    panTo(kPearlTower, kPudong);
    expectNotLocatedOn("随叫随到");
}

TEST_F(MainRootControllerTest, AButtonWithoutAFormOpensNothing) {
    // Values 3 and 7 have no form: tapping them pushes nothing and raises no alert.
    startLocated(R"([{"Text":"自有车辆","Value":"3"},{"Text":"新","Value":"7"}])");
    for (const char* button : {"自有车辆", "新"}) {
        ASSERT_TRUE(harness.driver().tapText(button));
        EXPECT_EQ(harness.driver().navigationStack().size(), 1u);
        EXPECT_TRUE(harness.driver().alerts().empty());
    }
}

TEST_F(MainRootControllerTest, TheAddressBarOpensThePersonalPickerInTheLocatedCityWithoutTheGuard) {
    startLocated();
    ASSERT_TRUE(harness.driver().tap(uitest::Selector::byId("addressBar")));
    auto picker =
        std::dynamic_pointer_cast<places::PostAddressController>(harness.driver().topScreen());
    ASSERT_TRUE(picker);
    // The home is the picker's delegate through a weak pointer, and the picker opens in the
    // located city, not in a searched one.
    EXPECT_TRUE(picker->ismark);
    EXPECT_FALSE(picker->isSearchType);
    EXPECT_EQ(picker->chooiceCityName, std::optional<std::string>("上海市"));
    EXPECT_EQ(picker->delegate.lock().get(), home.get());
    EXPECT_EQ(harness.requestCount(kGuardPath), 0u);
}

TEST_F(MainRootControllerTest, TheMenuRunsTheSessionGuardWithThePersonalLoginRecord) {
    startLocated();
    // The guard posts the lrId set in SetUp as "lrid".
    ASSERT_TRUE(harness.driver().tapText("menu"));
    auto guards = harness.transport().requestsTo(kGuardPath);
    ASSERT_EQ(guards.size(), 1u);
    EXPECT_EQ(guards[0].parameter("lrid"), std::optional<std::string>("77"));
}

TEST_F(MainRootControllerTest, IsLocationMakesTheNextFixRecentreOnTheDevice) {
    startLocated();
    panTo(kPearlTower, kPudong);
    // Posted after panning away; on the next fix the home recentres on the device and resets the
    // address to the device's own.
    foundation::NotificationCenter::defaultCenter().post("isLocation");
    scriptGeocodes({kShanghai, kShanghai});
    leaveAndComeBack();
    letDeviceFix();
    deliverAllGeocodes();
    EXPECT_TRUE(near(home->mapView()->centerCoordinate(), kDevice));
    EXPECT_EQ(home->address(), kDeviceAddress);
}

}  // namespace
