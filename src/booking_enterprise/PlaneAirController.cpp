/*
 * Sets up the enterprise airport form with two directions, "接机" on `airport(false)` and "送机" on
 * `airport(true)`, hourly fee columns and a time an hour ahead. `terminalChosen` keeps the chosen
 * airport's id. `formChecks` decides whether "下一步" may go on. `orderDictionary` then joins the
 * transfer fields with the flight number, flight time and that airport id.
 */
#include "booking_enterprise/PlaneAirController.h"

#include "booking_enterprise/EnterpriseOrderDictionary.h"

namespace booking_enterprise {

std::shared_ptr<PlaneAirController> PlaneAirController::create() {
    return make<PlaneAirController>();
}

PlaneAirController::PlaneAirController()
    : AirportForm({.title = "接送机",
                   .codes = booking::ServiceCodes::airport(false),
                   .feeColumns = booking::FeeColumns::hourlyColumns(),
                   .extraScrollHeight = 140,
                   .bookingTime = booking::BookingTime::AnHourAhead},
                  {.businessIdPlace = BusinessIdPlace::Last,
                   .guardsAtLoad = false,
                   .guardsAtHandOver = true,
                   .guardsBeforeChecks = true},
                  {.segments = {Direction{"接机", "请选择机场地点", "请选择目的地",
                                          booking::ServiceCodes::airport(false), true},
                                Direction{"送机", "请选择上车地点", "请选择机场地点",
                                          booking::ServiceCodes::airport(true), false}},
                   .airports = true}) {}

void PlaneAirController::terminalChosen(const std::string& tsId) {
    // The id is only stored here; it leaves with the order built in `orderDictionary`.
    ts_id = tsId;
}

// Going on

std::vector<booking::FormCheck> PlaneAirController::formChecks() {
    using Notice = booking::FormCheck::Notice;
    // The checks run in this order: served city, approver, flight number, the place checks, then
    // the estimate last. An empty `planenumber` stops at the `kNoFlight` toast before any place is
    // checked.
    std::vector<booking::FormCheck> checks{
        servedCityCheck(),
        approverCheck(Notice::Toast),
        {[this] { return planenumber.empty(); }, kNoFlight, Notice::Toast}};
    for (auto& check : placesChecks()) {
        checks.push_back(std::move(check));
    }
    checks.push_back(estimateCheck());
    return checks;
}

net::Parameters PlaneAirController::orderDictionary() {
    // The direction goes out as a flag that is true only when `mode()` is 1.
    return EnterpriseOrderDictionary::airport(transferFields(), mode() == 1, planenumber, planeTime,
                                              ts_id);
}

}  // namespace booking_enterprise
