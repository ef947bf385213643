#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderFormTest.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "foundation/Date.h"
#include "http/ScriptedTransport.h"
#include "map/MapScript.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace booking_enterprise_test {

inline constexpr const char* kStationsPath = "Order/GetTransferStation";

// A place as a picker hands it back.
struct PickedPlace {
    std::string name;
    std::string lat;
    std::string lng;
    std::string city = "上海市";
};

inline const PickedPlace kHongqiaoAirport{"上海虹桥国际机场", "31.197900", "121.336300"};
inline const PickedPlace kHongqiaoStation{"上海虹桥站", "31.194300", "121.320400"};
inline const PickedPlace kPeoplesSquare{"人民广场", "31.231706", "121.472644"};
inline const PickedPlace kCapitalAirport{"北京首都国际机场", "40.079900", "116.603100", "北京市"};

// A transfer form (airport or station) opened from a home stack as the enterprise home opens
// it, with requests and route searches held until the test delivers them.
template <class Form>
class TransferFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
        // The present moves only with the virtual clock, so no minute turns during a case.
        foundation::Date::setNowForTesting(foundation::Date::now());
    }
    void TearDown() override { foundation::Date::resetNowForTesting(); }

    void open(bool approval = false, const char* levels = kTwoLevels,
              const char* city = kShanghai) {
        harness.delegate()->user = enterpriseUser(approval);
        form = Form::create();
        form->City_Name = "上海市";
        form->nowAddress = "上海市黄浦区人民大道100号";
        form->latitude = "31.230000";
        form->longtitude = "121.473000";
        home = ui::NavigationController::create(ui::ViewController::create());
        driver().window().setRootViewController(home);
        driver().settle();
        harness.answer(kLevelsPath, levels);
        harness.answer(kCityIdPath, city);
        home->push(form, true);
        driver().waitForAnimationToEnd();
        deliver();
    }

    void deliver() {
        harness.transport().deliverAll();
        driver().settle();
    }

    static void nextRoute(int metres, long seconds) {
        mapkit::DrivingRoute route;
        route.distance = metres;
        route.duration = mapkit::RouteDuration::fromSeconds(seconds);
        mapkit::MapScript::answerRoute({{route}});
    }

    void deliverRoutes() {
        mapkit::MapScript::deliverAll();
        driver().settle();
    }

    void chooseTerminal(const PickedPlace& place, const std::string& tsId = "2") {
        form->reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
            place.name, place.lat, place.lng, tsId, place.city);
        driver().settle();
    }

    void chooseAddress(const PickedPlace& place) {
        form->reloadCityName_andLat_andLog_andaddType_city_andismark(
            place.name, place.lat, place.lng, false, place.city, false);
        driver().settle();
    }

    // Both sides chosen in the form's direction, their route measured and estimated.
    void chooseBothAndEstimate(const PickedPlace& terminal, int metres = 18000,
                               long seconds = 2400) {
        chooseTerminal(terminal);
        nextRoute(metres, seconds);
        harness.answer(kEstimatePath, kEstimate);
        chooseAddress(kPeoplesSquare);
        deliverRoutes();
        deliver();
    }

    // Taps a row that opens a picker. A terminal picker's list is answered empty when the test
    // leaves it, so that its busy indicator does not stay over the form.
    bool tapToOpen(const ui::View& row) {
        harness.answer(kStationsPath, "[]");
        return driver().tapView(row);
    }

    void leavePicker() {
        home->pop(false);
        deliver();
    }

    void switchSegment(int index) {
        form->segmentControl()->setSelectedSegmentIndex(index);
        form->segmentCtrlClick();
        driver().settle();
    }

    // "下一步" with the open-order check answered: the reason step, or none.
    std::shared_ptr<booking_enterprise::UseCarReasonViewController> goOn() {
        harness.answer(kOpenOrderPath, kNoOpenOrder);
        form->nextClick();
        deliver();
        return std::dynamic_pointer_cast<booking_enterprise::UseCarReasonViewController>(
            home->topViewController());
    }

    static std::vector<std::string> keysOf(const net::Parameters& parameters) {
        std::vector<std::string> keys;
        for (const auto& item : parameters.items()) {
            keys.push_back(item.key());
        }
        return keys;
    }

    std::vector<std::string> sentKeys(const char* path) const {
        std::vector<std::string> keys;
        if (auto parameters = harness.lastParameters(path)) {
            for (const auto& [name, value] : *parameters) {
                keys.push_back(name);
            }
        }
        return keys;
    }

    std::string sent(const char* path, const char* key) const {
        auto parameters = harness.lastParameters(path);
        if (!parameters) {
            return "(not sent)";
        }
        for (const auto& [name, value] : *parameters) {
            if (name == key) {
                return value;
            }
        }
        return "(no key)";
    }

    std::vector<std::string> shownFees() const {
        std::vector<std::string> values;
        for (const auto& label : form->feePanel()->valueLabels()) {
            values.push_back(label->text());
        }
        return values;
    }

    void clearMessages() {
        for (const auto& alert : driver().alerts()) {
            driver().pressAlertButton(alert.buttons.empty() ? "" : alert.buttons.front());
        }
        driver().advance(5);
    }

    std::string pickUpText() const { return form->panel()->pickUpLabel()->text(); }
    std::string destinationText() const { return form->panel()->destinationLabel()->text(); }

    uitest::AppDriver& driver() { return harness.driver(); }

    testsupport::AppHarness harness;
    std::shared_ptr<Form> form;
    std::shared_ptr<ui::NavigationController> home;
};

}  // namespace booking_enterprise_test
