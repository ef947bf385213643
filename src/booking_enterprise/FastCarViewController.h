#pragma once

#include <memory>

#include "booking_enterprise/LocatedPickUpForm.h"

namespace booking_enterprise {

// "随叫随到", the enterprise on-call order form (order code 1). The home opens it from its service
// button with value 1, already knowing the located city, the device position and the address of
// the map centre, and pushes it without animation:
//
//     auto form = booking_enterprise::FastCarViewController::create();
//     form->City_Name = "上海市";
//     form->address = "上海市黄浦区人民大道120号";
//     form->yuyuelat = "31.230416";   // the map centre, "%f"
//     form->yuyuelng = "121.473701";
//     form->nowAddress = "上海市黄浦区人民大道120号";
//     form->latitude = "31.230416";   // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, false);
//
// The pick-up starts as the map centre's address, the rider as the logged-in user and the time
// as the current minute; the person picks a destination (and an approver where the company
// requires one), swipes to a vehicle level, sees the estimate and goes on to the reason step.
// A newly chosen pick-up also names the form's city, whose id is asked again.
class FastCarViewController : public LocatedPickUpForm {
  public:
    static std::shared_ptr<FastCarViewController> create();

  protected:
    FastCarViewController();
};

}  // namespace booking_enterprise
