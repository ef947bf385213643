#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Text.h"
#include "map/DeviceLocation.h"
#include "map/LocationService.h"
#include "map/MapScript.h"
#include "support/AppHarness.h"
#include "ui/Application.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/ViewController.h"

namespace home_test {

// One type more than a home has pictures for.
inline constexpr const char* kSevenTypes =
    R"([{"Text":"a","Value":"1"},{"Text":"b","Value":"2"},{"Text":"c","Value":"3"},)"
    R"({"Text":"d","Value":"4"},{"Text":"e","Value":"5"},{"Text":"f","Value":"8"},)"
    R"({"Text":"g","Value":"9"}])";

// A list of service types as the server may send it, and the grid a home shows for it: each
// button's picture and tag, and whether the expand arrow shows.
struct GridCase {
    const char* name;
    const char* answer;
    std::vector<std::string> images;
    std::vector<int> tags;
    bool arrowShown;
};

// A map home of either edition as the login leaves it: the root of the home stack inside the
// side-menu container, the device at 人民广场 and the map's searches held until the test
// delivers them. The edition's fixture logs its user in after `SetUp`:
//
//   class MyHomeTest : public home_test::MapHomeFixture<MyHome> {
//       void SetUp() override { MapHomeFixture::SetUp(); /* the edition's user */ }
//   };
template <class Home>
class MapHomeFixture : public ::testing::Test {
  protected:
    static constexpr mapkit::Coordinate kDevice{31.230416, 121.473701};
    static constexpr const char* kDeviceAddress = "上海市黄浦区人民大道200号";

    void SetUp() override {
        mapkit::DeviceLocation::reset();
        mapkit::DeviceLocation::set(kDevice);
        mapkit::DeviceLocation::setAuthorization(mapkit::AuthorizationStatus::AuthorizedWhenInUse);
        mapkit::LocationService::resetSettings();
        harness.launch();
        mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
    }

    void TearDown() override {
        mapkit::DeviceLocation::reset();
        mapkit::LocationService::resetSettings();
    }

    // Shows the home; its requests answer as queued before.
    void start() {
        home = Home::create();
        stack = ui::NavigationController::create(home);
        harness.delegate()->loginview->nav = stack;
        container = ui::SideMenuController::create(stack, ui::ViewController::create());
        harness.driver().window().setRootViewController(container);
        harness.driver().settle();
    }

    // Another screen covers the home, then goes again.
    void leaveAndComeBack() {
        stack->push(ui::ViewController::create(), false);
        harness.driver().settle();
        stack->pop(false);
        harness.driver().settle();
    }

    // Lets the location service's first fix arrive.
    void letDeviceFix() { harness.driver().advance(mapkit::DeviceLocation::kDefaultFixDelay); }

    static mapkit::ReverseGeocodeResult place(const std::string& address,
                                              const std::string& city = "上海市") {
        mapkit::ReverseGeocodeResult result;
        result.address = address;
        result.addressDetail.city = city;
        return result;
    }

    // Scripts the answers of the next address searches, in the order they will be sent.
    static void scriptGeocodes(std::initializer_list<mapkit::ReverseGeocodeResult> results) {
        for (const auto& result : results) {
            mapkit::MapScript::answerReverseGeocode(result);
        }
    }
    // The address searches sent so far, oldest first.
    static std::vector<mapkit::MapScript::Request> geocodes() {
        std::vector<mapkit::MapScript::Request> found;
        for (const auto& request : mapkit::MapScript::requests()) {
            if (request.kind == mapkit::MapScript::Kind::ReverseGeocode) {
                found.push_back(request);
            }
        }
        return found;
    }
    // Delivers the held answer of the address search of `index` (0 the oldest).
    void deliverGeocode(std::size_t index) {
        auto sent = geocodes();
        ASSERT_LT(index, sent.size()) << "no address search " << index;
        ASSERT_TRUE(mapkit::MapScript::deliver(sent[index].id));
        harness.driver().settle();
    }

    std::string barText() const { return home->addressLabel()->text(); }

    // A tap on the service button refuses with "尚未定位成功", whose button leads to the
    // location settings; no form opens.
    void expectNotLocatedOn(const std::string& button) {
        ASSERT_TRUE(harness.driver().tapText(button));
        auto alerts = harness.driver().alerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, "提示");
        EXPECT_EQ(alerts[0].message, "尚未定位成功");
        ASSERT_TRUE(harness.driver().pressAlertButton("确定"));
        EXPECT_EQ(ui::Application::shared().openedURLs().back(), "prefs:root=LOCATION_SERVICES");
        EXPECT_EQ(harness.driver().navigationStack().size(), 1u);
    }

    // The grid shown is the one `expected` describes.
    void expectGrid(const GridCase& expected) const {
        ASSERT_TRUE(home->serviceGrid().buttonView());
        std::vector<std::string> images;
        std::vector<int> tags;
        for (const auto& type : home->orderStatesArray()) {
            images.push_back(type.imgurl.value_or("<none>"));
            tags.push_back(foundation::Text::intValue(type.Value.value_or("")));
        }
        EXPECT_EQ(images, expected.images);
        EXPECT_EQ(tags, expected.tags);
        EXPECT_EQ(!home->serviceGrid().arrow()->isHidden(), expected.arrowShown);
    }

    testsupport::AppHarness harness;
    std::shared_ptr<Home> home;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<ui::SideMenuController> container;
};

}  // namespace home_test
