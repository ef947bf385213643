#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordedRequests.h"
#include "booking_enterprise/FastCarViewController.h"
#include "booking_enterprise/OneHourController.h"
#include "booking_enterprise/OwnOrderViewController.h"
#include "booking_enterprise/PlaneAirController.h"
#include "booking_enterprise/StationViewController.h"
#include "booking_enterprise/SubcribViewController.h"
#include "booking_enterprise/UseCarReasonViewController.h"
#include "foundation/UserDefaults.h"
#include "src/booking_enterprise/TransferFormTest.h"

// What every enterprise order form sends through a whole booking: the level list, the city id,
// the estimate, the session checks, the open-order check and the order the reason step posts.
namespace {

using namespace booking_enterprise_test;

// A booking by 张伟, whose company needs an approver, from opening the form to the posted order.
template <class Fixture>
class EnterpriseBooking : public booking_test::RecordedRequests<Fixture> {
  protected:
    void SetUp() override {
        booking_test::RecordedRequests<Fixture>::SetUp();
        // The login record that the session checks send.
        foundation::UserDefaults::standard().setText("LR_ID", "41");
    }

    void openWithApproval() { this->openForm({.approval = true}); }

    // The approver, the itinerary and the cost centre, as the person fills them in.
    void fillPeople() {
        auto& form = *this->form;
        form.loadName_andTelphone_andindexRow("孙强", "13811110003", 1);
        form.rows()->itineraryField()->setText("浦东 - 虹桥");
        form.rows()->costCentreField()->setText("行政部");
    }

    // "下一步", the open order checked, then a reason tapped and "提交" on the reason step; the
    // order's answer is held, so nothing after it is sent.
    void goOnAndPost() {
        this->harness.answer(kOpenOrderPath, kNoOpenOrder);
        ASSERT_TRUE(this->driver().tapText("下一步"));
        this->deliver();
        ASSERT_TRUE(std::dynamic_pointer_cast<booking_enterprise::UseCarReasonViewController>(
            this->home->topViewController()));
        ASSERT_TRUE(this->driver().tapText("拜访客户"));
        ASSERT_TRUE(this->driver().tapText("提交"));
    }
};

using EnterpriseOnCallRequests =
    EnterpriseBooking<FormTest<booking_enterprise::FastCarViewController>>;
using EnterpriseReservationRequests =
    EnterpriseBooking<FormTest<booking_enterprise::SubcribViewController>>;
using EnterpriseAirportRequests =
    EnterpriseBooking<TransferFormTest<booking_enterprise::PlaneAirController>>;
using EnterpriseStationRequests =
    EnterpriseBooking<TransferFormTest<booking_enterprise::StationViewController>>;

class EnterpriseOneHourRequests
    : public EnterpriseBooking<FormTest<booking_enterprise::OneHourController>> {
  protected:
    // The home hands this form the located city and the device's place only.
    void handPlaces(booking_enterprise::OneHourController& opened) override {
        opened.City_Name = "上海市";
        opened.nowAddress = "上海市黄浦区人民大道100号";
        opened.latitude = "31.230000";
        opened.longtitude = "121.473000";
    }
};

class EnterpriseOwnFleetRequests
    : public EnterpriseBooking<FormTest<booking_enterprise::OwnOrderViewController>> {
  protected:
    // The vehicle and driver chooser hands the form its choice with the home's places.
    void handPlaces(booking_enterprise::OwnOrderViewController& opened) override {
        EnterpriseBooking::handPlaces(opened);
        opened.D_ID = "21";
        opened.VL_ID = "3";
        opened.V_ID = "102";
    }
};

TEST_F(EnterpriseOnCallRequests, AreThoseKept) {
    expectAsKept("enterprise_on_call", record([this] {
                     openWithApproval();
                     fillPeople();
                     estimateRoute(5200, 900);
                     goOnAndPost();
                 }));
}

TEST_F(EnterpriseReservationRequests, AreThoseKept) {
    expectAsKept("enterprise_reservation", record([this] {
                     openWithApproval();
                     fillPeople();
                     estimateRoute(5200, 900);
                     goOnAndPost();
                 }));
}

TEST_F(EnterpriseOneHourRequests, AreThoseKept) {
    expectAsKept("enterprise_one_hour", record([this] {
                     openWithApproval();
                     form->reloadCityName_AndCityId("上海市", 1.0);
                     deliver();
                     form->reloadCityName_andLat_andLog_andaddType_city_andismark(
                         "人民广场", "31.231706", "121.472644", true, "上海市", true);
                     driver().settle();
                     fillPeople();
                     estimateRoute(5200, 900);
                     goOnAndPost();
                 }));
}

TEST_F(EnterpriseAirportRequests, AreThoseKept) {
    auto booking = [this](int direction) {
        return record([this, direction] {
            openWithApproval();
            switchSegment(direction);
            form->reloadplaneCustomNumber_AndtimeString("MU5101", "2026-06-03 18:30");
            driver().settle();
            fillPeople();
            chooseBothAndEstimate(kHongqiaoAirport);
            goOnAndPost();
        });
    };
    expectAsKept("enterprise_airport", directions(booking(0), booking(1)));
}

TEST_F(EnterpriseStationRequests, AreThoseKept) {
    auto booking = [this](int direction) {
        return record([this, direction] {
            openWithApproval();
            switchSegment(direction);
            fillPeople();
            chooseBothAndEstimate(kHongqiaoStation);
            goOnAndPost();
        });
    };
    expectAsKept("enterprise_station", directions(booking(0), booking(1)));
}

TEST_F(EnterpriseOwnFleetRequests, AreThoseKept) {
    expectAsKept("enterprise_own_fleet", record([this] {
                     openWithApproval();
                     chooseDestination();
                     fillPeople();
                     goOnAndPost();
                 }));
}

}  // namespace
