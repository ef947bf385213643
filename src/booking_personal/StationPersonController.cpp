/*
 * Builds the station transfer form from the shared transfer traits. Segment 0 takes the station as
 * the pick-up and segment 1 as the destination, each with its own service codes. Stations are
 * listed instead of airports, and the city chooser uses type 6.
 */
#include "booking_personal/StationPersonController.h"

namespace booking_personal {

std::shared_ptr<StationPersonController> StationPersonController::create() {
    return make<StationPersonController>();
}

StationPersonController::StationPersonController()
    : PersonalTransferForm(
          transferTraits(booking::ServiceCodes::personalStation(false), "该城市未开通服务"),
          {.directions =
               {.segments = {Direction{"接站", "请选择站点", "请选择目的地",
                                       booking::ServiceCodes::personalStation(false), true},
                             Direction{"送站", "请选择上车地点", "请选择站点",
                                       booking::ServiceCodes::personalStation(true), false}},
                .airports = false,
                .segmentWidth = 140},
           .cityChooserType = 6,
           .pickUpTerminalListsLevels = true,
           .estimateLog = "%@\n",
           .answerLog = "返回的订单数据 ＝ %@"}) {}

}  // namespace booking_personal
