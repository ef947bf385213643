#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PersonalFormTest.h"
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

// The order of a transfer for 陈静 from `from` to `to` at the first level of 上海市, booked where
// the device is; `formKeys` (the airport's flight and airport) follow the coupon flag.
inline http::Parameters transferOrderOf(const std::string& serviceType, const std::string& time,
                                        const PickedPlace& from, const PickedPlace& to,
                                        const http::Parameters& formKeys = {}) {
    http::Parameters order{{"VL_ID", "1"},
                           {"CT_ID", "1"},
                           {"PO_NAME", "陈静"},
                           {"PO_PHONE", "13900000001"},
                           {"PO_SERVICETYPE", serviceType},
                           {"PO_BOOKEDTIME", time},
                           {"PO_PLACEADDRESS", "上海市黄浦区人民大道100号"},
                           {"PO_PLACELONG", "121.473000"},
                           {"PO_PLACELAT", "31.230000"},
                           {"PO_FROM", "2"},
                           {"PO_BOOKINGADDRESS", from.name},
                           {"PO_BOOKINGLONG", from.lng},
                           {"PO_BOOKINGLAT", from.lat},
                           {"PO_ORDERADDRESS", to.name},
                           {"PO_ORDERLAT", to.lat},
                           {"PO_ORDERLONG", to.lng},
                           {"PO_WHETHERDESIGDRIVER", "0"}};
    order.insert(order.end(), formKeys.begin(), formKeys.end());
    order.insert(order.end(), {{"PU_ID", "1"}, {"PVD_ID", ""}});
    return order;
}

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

    std::string pickUpText() const { return this->form->rows()->pickUpLabel()->text(); }
    std::string destinationText() const { return this->form->rows()->destinationLabel()->text(); }
};

}  // namespace booking_personal_test
