#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrderKeys.h"
#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "foundation/Date.h"
#include "http/ScriptedTransport.h"
#include "map/MapScript.h"
#include "models/User.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace booking_enterprise_test {

inline constexpr const char* kLevelsPath = "Order/GetVehcLevelList";
inline constexpr const char* kCityIdPath = "Order/GetIdByCityName";
inline constexpr const char* kEstimatePath = "Order/GetAMOUNT";
inline constexpr const char* kOpenOrderPath = "Order/GetOrderToCid";
inline constexpr const char* kPostPath = "Order/NewOrder2";

inline constexpr const char* kTwoLevels = R"([
    {"VL_ID": 1, "CT_ID": 1, "VL_NAME": "经济型", "VL_LEVEL": 1},
    {"VL_ID": 2, "CT_ID": 1, "VL_NAME": "舒适型", "VL_LEVEL": 2}])";
inline constexpr const char* kShanghai = R"({"Code": 1, "CityId": 1})";
inline constexpr const char* kEstimate = R"({"BaseFee": "12.00", "OvertimeFee": "0.50",
    "OvermileFee": "2.80", "BackFee": "1.00", "NightFee": "0.00", "BaseTime": "0.5",
    "BaseMile": "10", "O_AMOUNT": "35.60"})";
inline constexpr const char* kNoOpenOrder = R"({"Code": 1, "Message": "无未接订单"})";

// The enterprise user 张伟 of business 1 in 上海市, with or without approval.
inline std::shared_ptr<models::User> enterpriseUser(bool approval) {
    auto user = std::make_shared<models::User>();
    user->C_ID = 1;
    user->C_NAME = "张伟";
    user->C_MOBILE = "13800000001";
    user->B_ID = "1";
    user->CT_ID = "1";
    user->CT_NAME = "上海市";
    user->C_WHETHERAPPROVAL = approval ? 1 : 0;
    return user;
}

// An enterprise order form opened from a home stack as the enterprise home opens it, with
// requests and route searches held until the test delivers them.
template <class Form>
class FormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.launch();
        harness.transport().setDelivery(http::ScriptedTransport::Delivery::OnDemand);
        mapkit::MapScript::setDelivery(mapkit::MapScript::Delivery::OnDemand);
        // The present moves only with the virtual clock, so no minute turns during a case.
        foundation::Date::setNowForTesting(foundation::Date::now());
    }
    void TearDown() override { foundation::Date::resetNowForTesting(); }

    // What the home hands the form before pushing it: by default the on-call form's seven.
    virtual void handPlaces(Form& opened) {
        opened.City_Name = "上海市";
        opened.address = "上海市黄浦区人民大道120号";
        opened.yuyuelat = "31.230416";
        opened.yuyuelng = "121.473701";
        opened.nowAddress = "上海市黄浦区人民大道100号";
        opened.latitude = "31.230000";
        opened.longtitude = "121.473000";
    }

    // Opens the form; its level list and city id are answered as given.
    void open(bool approval = false, const char* levels = kTwoLevels,
              const char* city = kShanghai) {
        harness.delegate()->user = enterpriseUser(approval);
        form = Form::create();
        handPlaces(*form);
        home = ui::NavigationController::create(ui::ViewController::create());
        driver().window().setRootViewController(home);
        driver().settle();
        harness.answer(kLevelsPath, levels);
        harness.answer(kCityIdPath, city);
        home->push(form, animatedPush);
        if (animatedPush) {
            driver().waitForAnimationToEnd();
        } else {
            driver().settle();
        }
        deliver();
    }

    void deliver() {
        harness.transport().deliverAll();
        driver().settle();
    }

    // The next route search answers this route.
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

    void chooseDestination(const std::string& place = "东方明珠",
                           const std::string& lat = "31.239663",
                           const std::string& lng = "121.499809") {
        form->reloadCityName_andLat_andLog_andaddType_city_andismark(place, lat, lng, false,
                                                                     "上海市", false);
        driver().settle();
    }

    // A destination whose route and estimate are answered: the form is ready to go on.
    void estimateRoute(int metres = 5200, long seconds = 900) {
        nextRoute(metres, seconds);
        chooseDestination();
        harness.answer(kEstimatePath, kEstimate);
        deliverRoutes();
        deliver();
    }

    // The estimate request of `estimateRoute`'s default trip as the on-call and one-hour forms
    // send it: the level, the duration, the user's city and company, the distance, the booked
    // time, the device's position, the destination, then `serviceType`.
    http::Parameters onCallShapedEstimate(const std::string& serviceType) const {
        return {{"VL_ID", "1"},
                {"C_ID", "900"},
                {"CT_ID", "1"},
                {"B_ID", "1"},
                {"D_ID", "5200"},
                {"O_BOOKEDTIME", form->panel()->timeLabel()->text()},
                {"O_BOOKINGLAT", "31.230000"},
                {"O_BOOKINGLONG", "121.473000"},
                {"O_ORDERLAT", "31.239663"},
                {"O_ORDERLONG", "121.499809"},
                {"O_SERVICETYPE", serviceType}};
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

    // "下一步" is refused with `message` alone, and the open-order check is never sent.
    void expectNextRefused(const std::string& message) {
        clearMessages();
        form->nextClick();
        EXPECT_EQ(messages(), std::vector<std::string>{message});
        EXPECT_EQ(harness.requestCount(kOpenOrderPath), 0u);
        clearMessages();
    }

    uitest::AppDriver& driver() { return harness.driver(); }

    // The toasts shown, then the alerts' messages, each in order.
    std::vector<std::string> messages() {
        auto shown = driver().toasts();
        for (const auto& alert : driver().alerts()) {
            shown.push_back(alert.message);
        }
        return shown;
    }

    testsupport::AppHarness harness;
    // Whether `open` pushes the form with its slide, as the home does from a service button.
    bool animatedPush = false;
    std::shared_ptr<Form> form;
    std::shared_ptr<ui::NavigationController> home;
};

class OrderFormTest : public FormTest<booking_enterprise::FastCarViewController> {};

}  // namespace booking_enterprise_test
