#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "booking_enterprise/RootViewController.h"
#include "foundation/UserDefaults.h"
#include "http/ScriptedAnswer.h"
#include "map/DeviceLocation.h"
#include "map/LocationService.h"
#include "map/MapScript.h"
#include "models/User.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"
#include "ui/SideMenuController.h"
#include "ui/ViewController.h"

namespace enterprise_test {

// On-call, reservation and airport, as a business without own fleet lists them.
inline constexpr const char* kThreeTypes =
    R"([{"Text":"随叫随到","Value":"1"},{"Text":"预约用车","Value":"2"},)"
    R"({"Text":"接送机","Value":"4"}])";

// The enterprise home as the login leaves it: the root of the home stack inside the side-menu
// container, a logged-in user of business "1", the device at 人民广场 and the map's searches
// held until the test delivers them.
class RootViewControllerTest : public ::testing::Test {
  protected:
    static constexpr const char* kVehiclesPath = "Driver/GetCurrentList";
    static constexpr const char* kTypesPath = "Order/GetEnabledOrderTypeList";
    static constexpr mapkit::Coordinate kDevice{31.230416, 121.473701};
    static constexpr const char* kDeviceAddress = "上海市黄浦区人民大道200号";

    void SetUp() override {
        mapkit::DeviceLocation::reset();
        mapkit::DeviceLocation::set(kDevice);
        mapkit::DeviceLocation::setAuthorization(mapkit::AuthorizationStatus::AuthorizedWhenInUse);
        mapkit::LocationService::resetSettings();
        harness.launch();
        mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
        auto user = std::make_shared<models::User>();
        user->C_ID = 1;
        user->B_ID = "1";
        harness.delegate()->user = user;
        foundation::UserDefaults::standard().setText("LR_ID", "41");
    }

    void TearDown() override {
        mapkit::DeviceLocation::reset();
        mapkit::LocationService::resetSettings();
    }

    // Shows the home; the vehicles and the service types answer as queued before.
    void start() {
        home = booking_enterprise::RootViewController::create();
        stack = ui::NavigationController::create(home);
        harness.delegate()->loginview->nav = stack;
        container = ui::SideMenuController::create(stack, ui::ViewController::create());
        harness.driver().window().setRootViewController(container);
        harness.driver().settle();
    }

    void answerTypes(const std::string& json) { harness.answer(kTypesPath, json); }
    void answerVehicles(const std::string& json) { harness.answer(kVehiclesPath, json); }
    void failNext(const std::string& path) {
        harness.transport().enqueue(
            path, http::ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)));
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

    testsupport::AppHarness harness;
    std::shared_ptr<booking_enterprise::RootViewController> home;
    std::shared_ptr<ui::NavigationController> stack;
    std::shared_ptr<ui::SideMenuController> container;
};

}  // namespace enterprise_test
