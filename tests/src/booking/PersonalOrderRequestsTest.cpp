/*
 * Records the requests each personal order form sends through a full booking and compares them
 * with a kept text file, one per form. PersonalBooking adds the passenger choice and the submit
 * step to a form fixture. Each test wraps its steps in record: open, passenger, route or ends,
 * then submit. Transfer forms record both directions, 0 and 1, and directions joins them under
 * headings.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecordedRequests.h"
#include "booking_personal/OneHourPersonController.h"
#include "booking_personal/PlaneAirPersonController.h"
#include "booking_personal/StationPersonController.h"
#include "booking_personal/SubscribePersonController.h"
#include "booking_personal/WithinCallViewController.h"
#include "src/booking_personal/PersonalTransferTest.h"

// What every personal order form sends through a whole booking: the level lists, the estimate,
// the open-order check and the order it posts.
namespace {

using namespace booking_personal_test;

// A booking by 陈静 for the passenger 陈明, from opening the form to the posted order.
template <class Fixture>
class PersonalBooking : public booking_test::RecordedRequests<Fixture> {
  protected:
    // Fills the passenger with a fixed name and phone at row index 0, so the recorded parameters
    // match the kept file on every run.
    void choosePassenger() {
        this->form->loadName_andTelphone_andindexRow("陈明", "13922220001", 0);
    }

    // "提交" with the open order checked; the order's answer is held, so nothing after it is
    // sent.
    void submit() {
        // Counting post requests before and after shows submitWith sent exactly one order. Since
        // that order's answer is held, the recording ends there.
        auto posted = this->harness.requestCount(kPostPath);
        this->submitWith(kNoOpenOrder);
        ASSERT_EQ(this->harness.requestCount(kPostPath), posted + 1);
    }
};

using PersonalOnCallRequests =
    PersonalBooking<PersonalFormTest<booking_personal::WithinCallViewController>>;
using PersonalReservationRequests =
    PersonalBooking<PersonalFormTest<booking_personal::SubscribePersonController>>;
using PersonalOneHourRequests =
    PersonalBooking<PersonalFormTest<booking_personal::OneHourPersonController>>;
using PersonalAirportRequests =
    PersonalBooking<PersonalTransferTest<booking_personal::PlaneAirPersonController>>;
using PersonalStationRequests =
    PersonalBooking<PersonalTransferTest<booking_personal::StationPersonController>>;

// The route is fixed at 5200 m over 900 s, so the values it feeds into the recorded requests stay
// the same on every run.
TEST_F(PersonalOnCallRequests, AreThoseKept) {
    expectAsKept("personal_on_call", record([this] {
                     open();
                     choosePassenger();
                     estimateRoute(5200, 900);
                     submit();
                 }));
}

TEST_F(PersonalReservationRequests, AreThoseKept) {
    expectAsKept("personal_reservation", record([this] {
                     open();
                     choosePassenger();
                     estimateRoute(5200, 900);
                     submit();
                 }));
}

TEST_F(PersonalOneHourRequests, AreThoseKept) {
    expectAsKept("personal_one_hour", record([this] {
                     open();
                     choosePassenger();
                     estimateRoute(5200, 900);
                     // Another pick-up prices the package anew.
                     nextRoute(8000, 1500);
                     // The second route (8000 m, 1500 s) and the estimate answer are queued before
                     // the new pick-up is chosen. Routes are then delivered before the held
                     // requests.
                     harness.answer(kEstimatePath, kEstimate);
                     pick(true, "人民广场", "31.231706", "121.472644");
                     deliverRoutes();
                     deliver();
                     submit();
                 }));
}

TEST_F(PersonalAirportRequests, AreThoseKept) {
    // booking(0) and booking(1) are recorded one after the other in the same test, each opening
    // the form before switching its segment.
    auto booking = [this](int direction) {
        return record([this, direction] {
            open();
            switchSegment(direction);
            choosePassenger();
            // The flight number and time are set directly on the form, as the flight picker would
            // hand them back.
            form->reloadplaneCustomNumber_AndtimeString("MU5138", "2026-06-03 18:30");
            driver().settle();
            chooseEnds(kHongqiaoAirport);
            submit();
        });
    };
    // directions puts booking(0) under the 接 heading and booking(1) under the 送 heading.
    expectAsKept("personal_airport", directions(booking(0), booking(1)));
}

TEST_F(PersonalStationRequests, AreThoseKept) {
    auto booking = [this](int direction) {
        return record([this, direction] {
            open();
            switchSegment(direction);
            choosePassenger();
            // The station form has no flight step; otherwise it follows the airport booking.
            chooseEnds(kHongqiaoStation);
            submit();
        });
    };
    expectAsKept("personal_station", directions(booking(0), booking(1)));
}

}  // namespace
