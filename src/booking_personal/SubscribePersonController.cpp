/*
 * Builds the reservation form on the personal base with the reservation codes, the empty-return
 * fee columns and reservation booking time. A negative estimate shows the unopened-city text, and
 * orders are logged with a fixed prefix.
 */
#include "booking_personal/SubscribePersonController.h"

namespace booking_personal {

std::shared_ptr<SubscribePersonController> SubscribePersonController::create() {
    return make<SubscribePersonController>();
}

SubscribePersonController::SubscribePersonController()
    : PersonalOrderForm(familyTraits("预约用车", booking::ServiceCodes::personalReservation(),
                                     booking::FeeColumns::withEmptyReturnColumns(),
                                     booking::BookingTime::Reservation),
                        {.negativeEstimate = "该城市未开通服务", .orderLog = "预约下单  ＝ "}) {}

}  // namespace booking_personal
