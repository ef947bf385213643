#include "orders/CurentstrokeViewController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "orders/OrderDetailViewController.h"

namespace orders {

void CurentstrokeViewController::guardAt(GuardMoment moment) {
    if (moment != GuardMoment::SegmentTapped) {
        common::Common::lgoutGetLoad(app::Edition::Enterprise);
    }
}

std::string CurentstrokeViewController::pagePath(Segment segment) const {
    return segment == History ? "Order/GetHistoryTravel" : "Order/GetCurrentStroke";
}

net::Parameters CurentstrokeViewController::customerParameters() const {
    auto parameters = net::Parameters::object();
    auto user = app::Session::enterpriseUser();
    // Without a customer id the key is left out and the service refuses the page.
    if (user && user->C_ID) {
        parameters["cId"] = *user->C_ID;
    }
    return parameters;
}

std::shared_ptr<ui::ViewController> CurentstrokeViewController::makeDetail(
    const models::OrderModer& order, Segment segment) const {
    auto detail = OrderDetailViewController::create();
    detail->oId = order.O_ID;
    detail->O_ORDERSTATUS = order.O_ORDERSTATUS;
    // The cancellation screen needs the type and time only of a current order.
    if (segment == Current) {
        detail->O_SERVICETYPE = order.O_SERVICETYPE;
        detail->O_BOOKEDTIME = order.O_BOOKEDTIME;
    }
    return detail;
}

}  // namespace orders
