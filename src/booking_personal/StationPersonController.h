#pragma once

#include <memory>

#include "booking_personal/PersonalTransferForm.h"

namespace booking_personal {

// The personal station transfer form: "接站" (order code 6) collects the passenger at a railway
// or coach station and takes them to a place, "送站" (code 7) the other way round. The personal
// home opens it from its service button with value 5:
//
//     auto form = booking_personal::StationPersonController::create();
//     form->nowAddress = "上海市黄浦区人民大道200号";
//     form->latitude = "31.230416";    // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, false);
//
// A station taken as the pick-up also becomes the city whose levels are listed. The levels are
// those of the segment's code ("6" or "7"); the booked time starts one hour ahead; the order
// carries no station id.
class StationPersonController : public PersonalTransferForm {
  public:
    static std::shared_ptr<StationPersonController> create();

  protected:
    StationPersonController();
};

}  // namespace booking_personal
