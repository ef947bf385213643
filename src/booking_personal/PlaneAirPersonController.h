#pragma once

#include <memory>
#include <string>
#include <vector>

#include "booking_personal/PersonalTransferForm.h"
#include "places/chooicePlaneAirControllerDelegate.h"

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
class PlaneAirPersonController : public PersonalTransferForm,
                                 public places::chooicePlaneAirControllerDelegate {
  public:
    static constexpr const char* kNoFlight = "请填写航班号";

    static std::shared_ptr<PlaneAirPersonController> create();

    // The flight as the chooser handed it back; empty until then and after a new direction.
    std::string planenumber;
    std::string planeTime;

    const std::shared_ptr<ui::Label>& planeLabel() const { return planeLabel_; }
    const std::shared_ptr<booking::FormRow>& flightRow() const { return flightRow_; }

    // A tap on the flight row: the flight chooser, for a landing or a take-off time.
    void planetapClick();
    void reloadplaneCustomNumber_AndtimeString(const std::string& flightNumber,
                                               const std::string& time) override;

  protected:
    PlaneAirPersonController();

    void extendPanel(booking::OrderFormPanel& panel) override;
    std::vector<booking::FormCheck> ownChecks() override;
    PersonalOrderFields orderFields() override;
    void directionChanged() override;
    void terminalListOpened(bool pickUp) override;

  private:
    std::shared_ptr<booking::FormRow> flightRow_;
    std::shared_ptr<ui::Label> planeLabel_;
};

}  // namespace booking_personal
