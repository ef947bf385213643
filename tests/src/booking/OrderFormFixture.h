#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Date.h"
#include "foundation/RunLoop.h"
#include "http/ScriptedTransport.h"
#include "map/MapScript.h"
#include "support/AppHarness.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"

namespace booking_test {

// An order form of either edition opened from a home stack as the edition's home opens it, with
// requests and route searches held until the test delivers them. The edition is a parameter:
//
//   struct MyEdition {
//       struct Opening { ... };                      // what a case varies as the form opens
//       static constexpr const char* kEstimatePath = ...;
//       static constexpr const char* kOpenOrderPath = ...;
//       static constexpr const char* kEstimate = ...;  // an estimate answer with a total
//       static void logIn(testsupport::AppHarness&, const Opening&);
//       static void answerOpening(testsupport::AppHarness&, const Opening&);
//   };
//   class MyFormTest : public OrderFormFixture<MyForm, MyEdition> {};
template <class Form, class Edition>
class OrderFormFixture : public ::testing::Test {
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

    // Logs the edition's user in and opens the form; what it asks for as it loads is answered
    // as `opening` says.
    void openForm(const typename Edition::Opening& opening) {
        showForm(opening);
        deliver();
    }

    // Opens the form as `openForm` does, with what it asks for as it loads still on its way.
    void showForm(const typename Edition::Opening& opening) {
        if (form) {
            giveUpHeldRequests();
        }
        Edition::logIn(harness, opening);
        form = Form::create();
        handPlaces(*form);
        home = ui::NavigationController::create(ui::ViewController::create());
        driver().window().setRootViewController(home);
        driver().settle();
        Edition::answerOpening(harness, opening);
        home->push(form, animatedPush);
        if (animatedPush) {
            driver().waitForAnimationToEnd();
        } else {
            driver().settle();
        }
    }

    void deliver() {
        harness.transport().deliverAll();
        driver().settle();
    }

    // A case that opens the form anew gives up what the form opened before still waits for:
    // the requests held unanswered, whose busy indicator would otherwise stay up over the new
    // form, with every other pending timer and task.
    void giveUpHeldRequests() { foundation::RunLoop::main().dropPendingWork(); }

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
        harness.answer(Edition::kEstimatePath, Edition::kEstimate);
        deliverRoutes();
        deliver();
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
        for (const auto& label : form->fees()->valueLabels()) {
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

    // The form's button is refused with `message` alone, and the open-order check is never sent.
    void expectNextRefused(const std::string& message) {
        clearMessages();
        form->nextClick();
        EXPECT_EQ(messages(), std::vector<std::string>{message});
        EXPECT_EQ(harness.requestCount(Edition::kOpenOrderPath), 0u);
        clearMessages();
    }

    // The title of the bar's right button, where a form names the city it books in.
    std::string cityButtonTitle() const {
        auto item = form->navigationItem()->rightBarButtonItem();
        if (!item) {
            return "(none)";
        }
        if (auto button = std::dynamic_pointer_cast<ui::Button>(item->customView())) {
            return button->title();
        }
        return item->title();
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

}  // namespace booking_test
