#pragma once

#include <memory>
#include <string>

#include "booking_enterprise/LocatedPickUpForm.h"

namespace booking_enterprise {

// "预约用车", the enterprise reservation form (order code 2). The home opens it from its service
// button with value 2 with the same seven properties as the on-call form, and pushes it
// animated:
//
//     auto form = booking_enterprise::SubcribViewController::create();
//     form->City_Name = "上海市";
//     form->address = "上海市黄浦区人民大道120号";   // the pick-up, and its "%f" coordinates
//     form->yuyuelat = "31.230416";
//     form->yuyuelng = "121.473701";
//     form->nowAddress = "上海市黄浦区人民大道120号";  // the device's place and position
//     form->latitude = "31.230416";
//     form->longtitude = "121.473701";
//     navigationController()->push(form, true);
//
// It is the on-call form booked ahead: the booking time lies at least an hour ahead, between
// 08:00 and 21:00. The time row starts at `nowTime`, an hour ahead inside that window; the
// picker refuses every value outside the window as it comes to rest, and "确定时间" refuses a
// time before `nowTime`. The fee columns add the empty-return fee, and a city without levels or
// rule is "该城市未开通服务".
class SubcribViewController : public LocatedPickUpForm {
  public:
    static std::shared_ptr<SubcribViewController> create();

    // The preset time, and the earliest that "确定时间" accepts.
    const std::string& nowTime() const { return reservationTime()->nowTime(); }
    // The time the order goes with once confirmed: the preset, then the last picked value
    // inside the window.
    const std::string& dateTime() const { return reservationTime()->dateTime(); }

  protected:
    SubcribViewController();

    // Every turn of the picker first checks that the session still holds.
    void timePicked(const std::string& time) override;
};

}  // namespace booking_enterprise
