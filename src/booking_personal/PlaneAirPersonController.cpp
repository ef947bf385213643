#include "booking_personal/PlaneAirPersonController.h"

namespace booking_personal {

std::shared_ptr<PlaneAirPersonController> PlaneAirPersonController::create() {
    return make<PlaneAirPersonController>();
}

PlaneAirPersonController::PlaneAirPersonController()
    : AirportForm(
          transferTraits(booking::ServiceCodes::personalAirport(false), "当前城市未开通服务"),
          {.directions =
               {.segments = {Direction{"接机", "请选择飞机地点", "请选择目的地",
                                       booking::ServiceCodes::personalAirport(false), true},
                             Direction{"送机", "请选择起点", "请选择飞机地点",
                                       booking::ServiceCodes::personalAirport(true), false}},
                .airports = true,
                .segmentWidth = 140},
           .cityChooserType = 4,
           .cityLog = "关于定位得到的城市名称 ＝ %@",
           .estimateLog = "接送机的费用 ＝ %@"}) {}

// The airport as the destination: the route of the ends held is measured again at once.
void PlaneAirPersonController::terminalListOpened(bool pickUp) {
    if (!pickUp) {
        estimate()->measure();
    }
}

// Going on

std::vector<booking::FormCheck> PlaneAirPersonController::ownChecks() {
    return {{[this] { return planeLabel()->text() == kNoFlight; }, kNoFlight}};
}

PersonalOrderFields PlaneAirPersonController::orderFields() {
    PersonalOrderFields fields = PersonalTransferForm::orderFields();
    fields.formKeys["PO_FLIGHTNUMBER"] = planenumber;
    // The flight time goes under the key of the direction on screen.
    fields.formKeys[mode() == 0 ? "PO_LANDINGDATE" : "PO_DEPARTUREDATE"] = planeTime;
    fields.formKeys["TSH_ID"] = ts_id;
    return fields;
}

}  // namespace booking_personal
