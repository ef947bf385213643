#include "booking_enterprise/PlaneAirController.h"

#include "booking_enterprise/OrderDictionary.h"
#include "places/ChooicePlaneAirController.h"
#include "ui/NavigationController.h"

namespace booking_enterprise {

std::shared_ptr<PlaneAirController> PlaneAirController::create() {
    return make<PlaneAirController>();
}

PlaneAirController::PlaneAirController()
    : TransferOrderForm({.title = "接送机",
                         .codes = booking::ServiceCodes::airport(false),
                         .feeColumns = booking::FeePanel::hourlyColumns(),
                         .extraScrollHeight = 140},
                        {.businessIdPlace = BusinessIdPlace::Last,
                         .guardsAtLoad = false,
                         .guardsAtHandOver = true},
                        {.segments = {Direction{"接机", "请选择机场地点", "请选择目的地",
                                                booking::ServiceCodes::airport(false), true},
                                      Direction{"送机", "请选择上车地点", "请选择机场地点",
                                                booking::ServiceCodes::airport(true), false}},
                         .airports = true}) {}

void PlaneAirController::extendPanel(booking::OrderFormPanel& panel) {
    flightRow_ = panel.insertRowAboveTime("btn_airplane", kNoFlight, planeLabel_);
    flightRow_->onTap(whileAlive([this] { planetapClick(); }));
}

// The flight

void PlaneAirController::planetapClick() {
    auto chooser = places::ChooicePlaneAirController::create();
    chooser->delegate = sharedAs<PlaneAirController>();
    chooser->planeType = mode() == 0;
    if (auto navigation = navigationController()) {
        navigation->push(chooser, true);
    }
}

void PlaneAirController::reloadplaneCustomNumber_AndtimeString(const std::string& flightNumber,
                                                               const std::string& time) {
    planenumber = flightNumber;
    planeTime = time;
    planeLabel_->setText(flightNumber + "  " + time);
}

// A landing time must never travel as a take-off time: the flight is asked for again.
void PlaneAirController::directionChanged() {
    planenumber.clear();
    planeTime.clear();
    planeLabel_->setText(kNoFlight);
}

void PlaneAirController::terminalChosen(const std::string& tsId) {
    ts_id = tsId;
}

// Going on

bool PlaneAirController::formChecksPass() {
    // "下一步" checks the session before anything else, and an open time panel goes unused.
    runSessionGuard();
    closeTimePanel();
    return TransferOrderForm::formChecksPass();
}

std::vector<booking::FormCheck> PlaneAirController::formChecks() {
    using Notice = booking::FormCheck::Notice;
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
    return OrderDictionary::airport(transferFields(), mode() == 1, planenumber, planeTime, ts_id);
}

}  // namespace booking_enterprise
