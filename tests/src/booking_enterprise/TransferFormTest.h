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
#include "src/booking/PickedPlaces.h"
#include "support/AppHarness.h"
#include "ui/NavigationController.h"

namespace booking_enterprise_test {

inline constexpr const char* kStationsPath = "Order/GetTransferStation";

using booking_test::kCapitalAirport;
using booking_test::kHongqiaoAirport;
using booking_test::kHongqiaoStation;
using booking_test::kPeoplesSquare;
using booking_test::PickedPlace;

// A transfer form (airport or station) opened from a home stack as the enterprise home opens
// it, with requests and route searches held until the test delivers them.
template <class Form>
class TransferFormTest : public FormTest<Form> {
  protected:
    using Base = FormTest<Form>;
    using Base::clearMessages;
    using Base::deliver;
    using Base::deliverRoutes;
    using Base::driver;
    using Base::form;
    using Base::harness;
    using Base::home;
    using Base::nextRoute;

    TransferFormTest() { Base::animatedPush = true; }

    // A transfer form learns only where the device is; its other end comes from a terminal.
    void handPlaces(Form& opened) override {
        opened.City_Name = "上海市";
        opened.nowAddress = "上海市黄浦区人民大道100号";
        opened.latitude = "31.230000";
        opened.longtitude = "121.473000";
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

    // Fills the sides a case asks for in the direction `mode` (the terminal first in mode 0).
    // Both sides get a measured route with an estimate, or a route search that finds nothing;
    // only a route that is measured gets its answer, so none is left for the next case.
    void chooseSides(int mode, const PickedPlace& terminal, bool pickUp, bool destination,
                     bool estimated) {
        bool terminalFirst = mode == 0;
        if (pickUp) {
            terminalFirst ? chooseTerminal(terminal) : chooseAddress(kPeoplesSquare);
        }
        if (pickUp && destination) {
            if (estimated) {
                nextRoute(18000, 2400);
                harness.answer(kEstimatePath, kEstimate);
            } else {
                mapkit::MapScript::answerRoute({}, mapkit::SearchError::ResultNotFound);
            }
        }
        if (destination) {
            terminalFirst ? chooseAddress(kPeoplesSquare) : chooseTerminal(terminal);
        }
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

    std::string pickUpText() const { return form->rows()->pickUpLabel()->text(); }
    std::string destinationText() const { return form->rows()->destinationLabel()->text(); }
};

}  // namespace booking_enterprise_test
