#pragma once

#include <memory>
#include <vector>

#include "booking/AirportForm.h"
#include "booking_personal/PersonalTransferForm.h"

namespace booking_personal {

// The personal airport transfer form: "接机" (order code 4) collects the passenger at an airport
// and takes them to a place, "送机" (code 5) the other way round. Besides the places it asks for
// the flight: its number and its landing ("接机") or take-off ("送机") time. The personal home
// opens it from its service button with value 4:
//
//     auto form = booking_personal::PlaneAirPersonController::create();
//     form->nowAddress = "上海市黄浦区人民大道200号";
//     form->latitude = "31.230416";    // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, false);
//
// Neither end starts at the map centre. The levels are those of the segment's code ("4" or "5");
// the booked time starts one hour ahead; the order carries the flight and the airport's id.
class PlaneAirPersonController : public booking::AirportForm<PersonalTransferForm> {
  public:
    static std::shared_ptr<PlaneAirPersonController> create();

  protected:
    PlaneAirPersonController();

    std::vector<booking::FormCheck> ownChecks() override;
    PersonalOrderFields orderFields() override;
    void terminalListOpened(bool pickUp) override;
};

}  // namespace booking_personal
