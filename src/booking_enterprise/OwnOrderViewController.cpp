#include "booking_enterprise/OwnOrderViewController.h"

#include "booking_enterprise/EnterpriseOrderDictionary.h"

namespace booking_enterprise {

std::shared_ptr<OwnOrderViewController> OwnOrderViewController::create() {
    return make<OwnOrderViewController>();
}

OwnOrderViewController::OwnOrderViewController()
    : EnterpriseOrderForm({.title = "自有车辆",
                           .codes = booking::ServiceCodes::ownFleet(),
                           .feeColumns = {},
                           .pricesTheOrder = false,
                           .bookingTime = booking::BookingTime::FromNowOn,
                           .closesTimePanelFirst = false},
                          {.guardsAtLoad = false, .guardsAfterChecks = true}) {}

void OwnOrderViewController::wireRows() {
    EnterpriseOrderForm::wireRows();
    rows()->destinationRow()->onTap([this] { openAddressPicker(false); });
}

void OwnOrderViewController::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool,
    const std::optional<std::string>&, bool) {
    showDestination(place, lat, lng);
}

std::vector<booking::FormCheck> OwnOrderViewController::formChecks() {
    return {approverCheck(booking::FormCheck::Notice::Alert),
            destinationCheck(),
            pickUpCheck(),
            // The order names its city; while the lookup has not answered (or failed) there is
            // none to send, so it is asked again for the next tap. An unserved city ("0") still
            // goes on.
            {[this] { return cityIdText().empty(); }, kCityNotServed,
             booking::FormCheck::Notice::Toast, [this] { postCityID(); }}};
}

net::Parameters OwnOrderViewController::orderDictionary() {
    // The order's level is the chosen vehicle's, as the form prices none.
    return EnterpriseOrderDictionary::ownFleet(orderFields(), V_ID, D_ID);
}

}  // namespace booking_enterprise
