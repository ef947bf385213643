#include "booking_personal/SubscribePersonController.h"

#include "booking/ReservationTime.h"
#include "common/Common.h"
#include "foundation/Date.h"

namespace booking_personal {

std::shared_ptr<SubscribePersonController> SubscribePersonController::create() {
    return make<SubscribePersonController>();
}

SubscribePersonController::SubscribePersonController()
    : PersonalOrderForm(familyTraits("预约用车", booking::ServiceCodes::personalReservation(),
                                     booking::FeePanel::withEmptyReturnColumns()),
                        {.negativeEstimate = "该城市未开通服务", .orderLog = "预约下单  ＝ "}) {}

void SubscribePersonController::viewDidLoad() {
    // An hour ahead would lie outside the booking hours late in the evening and early in the
    // morning, and the form would offer a time it refuses itself: the preset is held inside.
    nowTime_ = booking::ReservationTime::defaultTime(foundation::Date::now());
    dateTime_ = nowTime_;
    PersonalOrderForm::viewDidLoad();
}

std::string SubscribePersonController::defaultTime() const {
    return nowTime_;
}

void SubscribePersonController::timePicked(const std::string& time) {
    if (!booking::ReservationTime::isInWindow(time)) {
        alert(kOutsideHours);
        return;
    }
    dateTime_ = time;
}

void SubscribePersonController::confirmTime() {
    if (common::Common::compareOneDay_withAnotherDay(dateTime_, nowTime_) < 0) {
        alert(kBeforePreset);
        return;
    }
    panel()->timeLabel()->setText(dateTime_);
}

}  // namespace booking_personal
