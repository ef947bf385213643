#pragma once

#include <memory>

#include "booking_personal/PersonalOrderForm.h"

namespace booking_personal {

// "随叫随到", the personal on-call order form (service code 1). The personal home opens it from
// its service button with value 1, with the map centre as the pick-up and the device's place:
//
//     auto form = booking_personal::WithinCallViewController::create();
//     form->address = "上海市黄浦区人民大道200号";
//     form->yuyuelat = "31.230416";    // the map centre, "%f"
//     form->yuyuelng = "121.473701";
//     form->nowAddress = "上海市黄浦区人民大道200号";
//     form->latitude = "31.230416";    // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, false);
//
// The passenger starts as the logged-in user, the time as the current minute and the city as
// the located one; the person picks a destination, swipes to a vehicle level, sees the unit
// fees of the estimate, and "提交" posts the order and opens the dispatch screen.
class WithinCallViewController : public PersonalOrderForm {
  public:
    static std::shared_ptr<WithinCallViewController> create();

  protected:
    WithinCallViewController();
};

}  // namespace booking_personal
