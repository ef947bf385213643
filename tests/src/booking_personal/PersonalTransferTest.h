#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PersonalFormTest.h"
#include "orders/UseCarReasonPersonController.h"
#include "src/booking/PickedPlaces.h"

namespace booking_personal_test {

inline constexpr const char* kTerminalsPath = "Order/GetTransferStation";

using booking_test::kBeijingSouth;
using booking_test::kBund;
using booking_test::kCapitalAirport;
using booking_test::kHongqiaoAirport;
using booking_test::kHongqiaoStation;
using booking_test::kPeoplesSquare;
using booking_test::kTiananmen;
using booking_test::PickedPlace;

// A personal transfer form (airport or station) opened from a home stack as the personal home
// opens it, with requests and route searches held until the test delivers them.
template <class Form>
class PersonalTransferTest : public PersonalFormTest<Form> {
  protected:
    void chooseTerminal(const PickedPlace& place, const std::string& tsId = "2") {
        this->form->reloadplaneAddress_AndStationLAT_AndStationLONG_AndTS_ID_city(
            place.name, place.lat, place.lng, tsId, place.city);
        this->driver().settle();
    }

    // The place picker's answer; the form reads the direction, not the picker's flag.
    void chooseAddress(const PickedPlace& place) {
        this->pick(this->form->mode() == 1, place.name, place.lat, place.lng, place.city);
    }

    void switchSegment(int index) {
        this->form->segmentControl()->setSelectedSegmentIndex(index);
        this->form->segmentCtrlClick();
        this->driver().settle();
    }

    // Both ends of the direction on screen: the pick-up first, whose levels are answered with
    // `levels`, then the destination, whose route is measured and estimated.
    void chooseEnds(const PickedPlace& terminal, const PickedPlace& address = kPeoplesSquare,
                    const char* levels = kShanghaiLevels) {
        bool terminalFirst = this->form->mode() == 0;
        this->harness.answer(kLevelsPath, levels);
        terminalFirst ? chooseTerminal(terminal) : chooseAddress(address);
        this->deliver();
        this->nextRoute(18000, 2400);
        this->harness.answer(kEstimatePath, kEstimate);
        terminalFirst ? chooseAddress(address) : chooseTerminal(terminal);
        this->deliverRoutes();
        this->deliver();
    }

    // "提交" with the open-order check answered as given, and the post when one is given.
    void submitWith(const char* openOrder, const char* post = nullptr) {
        this->harness.answer(kOpenOrderPath, openOrder);
        if (post) {
            this->harness.answer(kPostPath, post);
        }
        this->form->nextClick();
        // The check's answer, then the post's, which goes out only once the check answered.
        this->deliver();
        this->deliver();
    }

    std::shared_ptr<orders::UseCarReasonPersonController> dispatchScreen() {
        return std::dynamic_pointer_cast<orders::UseCarReasonPersonController>(
            this->home->topViewController());
    }

    // Taps a row that opens a picker. A terminal list is answered empty when the test leaves
    // it, so that its indicator does not stay over the form.
    bool tapToOpen(const ui::View& row) {
        this->harness.answer(kTerminalsPath, "[]");
        return this->driver().tapView(row);
    }

    void leavePicker() {
        this->home->pop(false);
        this->deliver();
    }

    // The title of the city button on the bar's right.
    std::string cityButtonTitle() {
        auto item = this->form->navigationItem()->rightBarButtonItem();
        if (!item) {
            return "(none)";
        }
        if (auto button = std::dynamic_pointer_cast<ui::Button>(item->customView())) {
            return button->title();
        }
        return item->title();
    }

    std::string pickUpText() const { return this->form->panel()->pickUpLabel()->text(); }
    std::string destinationText() const { return this->form->panel()->destinationLabel()->text(); }
};

}  // namespace booking_personal_test
