#include "orders/CurentstrokeViewController.h"

#include "app/Session.h"
#include "common/Common.h"

namespace orders {

void CurentstrokeViewController::guardAt(GuardMoment moment) {
    if (moment != GuardMoment::SegmentTapped) {
        common::Common::lgoutGetLoad(app::Session::loginRecordId(app::Edition::Enterprise));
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

}  // namespace orders
