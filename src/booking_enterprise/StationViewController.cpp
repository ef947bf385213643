/*
 * Sets up the enterprise station form with two directions, "接站" on `station(false)` and "送站" on
 * `station(true)`. It uses hourly fee columns, busy indicators while levels load and while the
 * order opens, and a time an hour ahead. The business id goes after the distance. `wireRows` adds
 * the session guard in front of the approver chooser. `formChecks` gates "下一步". `orderDictionary`
 * sends only the shared transfer fields.
 */
#include "booking_enterprise/StationViewController.h"

#include "booking_enterprise/EnterpriseOrderDictionary.h"

namespace booking_enterprise {

std::shared_ptr<StationViewController> StationViewController::create() {
    return make<StationViewController>();
}

StationViewController::StationViewController()
    : TransferOrderForm({.title = "接送站",
                         .codes = booking::ServiceCodes::station(false),
                         .feeColumns = booking::FeeColumns::hourlyColumns(),
                         .levelsBusy = true,
                         .openOrderBusy = true,
                         .bookingTime = booking::BookingTime::AnHourAhead},
                        {.businessIdPlace = BusinessIdPlace::AfterDistance,
                         .guardsAtLoad = false,
                         .guardsAtHandOver = true},
                        {.segments = {Direction{"接站", "请选择站点", "请选择目的地",
                                                booking::ServiceCodes::station(false), true},
                                      Direction{"送站", "请选择上车地址", "请选择站点",
                                                booking::ServiceCodes::station(true), false}},
                         .airports = false}) {}

void StationViewController::wireRows() {
    // The base wiring runs first; the approver tap is set after it.
    TransferOrderForm::wireRows();
    // Choosing an approver checks the session first; choosing the rider does not.
    rows()->approverRow()->onTap(whileAlive([this] {
        // The guard runs before the chooser opens.
        runSessionGuard();
        openPersonChooser(false);
    }));
}

std::vector<booking::FormCheck> StationViewController::formChecks() {
    // Checks run with the approver first, then the place checks, and the estimate last. Unlike the
    // airport form, there is no served-city or flight check here.
    std::vector<booking::FormCheck> checks{approverCheck(booking::FormCheck::Notice::Toast)};
    for (auto& check : placesChecks()) {
        checks.push_back(std::move(check));
    }
    checks.push_back(estimateCheck());
    return checks;
}

net::Parameters StationViewController::orderDictionary() {
    // No station-specific field is added; the transfer fields alone make the order.
    return EnterpriseOrderDictionary::common(transferFields());
}

}  // namespace booking_enterprise
