#pragma once

#include <memory>
#include <string>

#include "booking_personal/PersonalOrderForm.h"

namespace booking_personal {

// "预约用车", the personal reservation form (service code 2). The personal home opens it from
// its service button with value 2, as it opens the on-call form:
//
//     auto form = booking_personal::SubscribePersonController::create();
//     form->address = "上海市黄浦区人民大道200号";   // the map centre and its "%f" coordinates
//     form->yuyuelat = "31.230416";
//     form->yuyuelng = "121.473701";
//     form->nowAddress = "上海市黄浦区人民大道200号"; // the device's place and position
//     form->latitude = "31.230416";
//     form->longtitude = "121.473701";
//     navigationController()->push(form, false);
//
// It is the on-call form booked ahead, between 08:00 and 21:00. The time row starts at
// `nowTime`, an hour ahead and held inside those hours so that the preset can always be booked;
// the picker refuses every value outside them as it comes to rest, and "确定时间" refuses a
// time before `nowTime`. The fee columns add the empty-return fee, and an estimate below 0 (no
// rule for the level) is "该城市未开通服务".
class SubscribePersonController : public PersonalOrderForm {
  public:
    static constexpr const char* kOutsideHours = kOutsideReservationHours;
    static constexpr const char* kBeforePreset = booking::ReservationTimeRule::kBeforePreset;

    static std::shared_ptr<SubscribePersonController> create();

    // The preset time, fixed as the form loads, and the earliest that "确定时间" accepts.
    const std::string& nowTime() const { return reservationTime()->nowTime(); }
    // The last picked time inside the booking hours; the preset until one is picked.
    const std::string& dateTime() const { return reservationTime()->dateTime(); }

  protected:
    SubscribePersonController();
};

}  // namespace booking_personal
