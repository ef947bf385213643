/*
 * Supplies the personal edition's parts of the shared trip list: a page path per segment, the
 * customer parameter, the session guard and the detail screen for a tapped order.
 */
#include "orders/MyPersonTripController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "orders/OrderDetailPersonController.h"

namespace orders {

void MyPersonTripController::guardAt(GuardMoment moment) {
    if (moment == GuardMoment::SegmentTapped) {
        // Every other guard moment does nothing in this edition.
        common::Common::lgoutGetLoad(app::Edition::Personal);
    }
}

std::string MyPersonTripController::pagePath(Segment segment) const {
    // Any segment other than History reads the current orders.
    return segment == History ? "PersonalOrder/GetHistory" : "PersonalOrder/GetCurrent";
}

net::Parameters MyPersonTripController::customerParameters() const {
    auto parameters = net::Parameters::object();
    auto user = app::Session::personalUser();
    // Without a customer id the key is left out and the service refuses the page.
    if (user && user->PU_ID) {
        parameters["puid"] = *user->PU_ID;
    }
    return parameters;
}

std::shared_ptr<ui::ViewController> MyPersonTripController::makeDetail(
    const models::OrderModer& order, Segment segment) const {
    auto detail = OrderDetailPersonController::create();
    // Only the history segment marks the detail, with the text "History"; otherwise the field
    // keeps what the detail was created with.
    if (segment == History) {
        detail->history = "History";
    }
    detail->oId = order.O_ID;
    detail->O_ORDERSTATUS = order.O_ORDERSTATUS;
    detail->O_SERVICETYPE = order.O_SERVICETYPE;
    detail->O_BOOKEDTIME = order.O_BOOKEDTIME;
    return detail;
}

}  // namespace orders
