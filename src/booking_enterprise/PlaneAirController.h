#pragma once

#include <memory>
#include <string>
#include <vector>

#include "booking_enterprise/TransferOrderForm.h"
#include "places/chooicePlaneAirControllerDelegate.h"

namespace booking_enterprise {

// The enterprise airport transfer form: "接机" (order code 4) collects the rider at an airport of
// the service city and takes them to an address, "送机" (code 5) the other way round. Besides
// the places it asks for the flight: its number and its landing ("接机") or take-off ("送机")
// time. The home opens it from its service button with value 4 and pushes it, animated:
//
//     auto form = booking_enterprise::PlaneAirController::create();
//     form->City_Name = "上海市";
//     form->nowAddress = "上海市黄浦区人民大道120号";
//     form->latitude = "31.230416";   // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, true);
//
// The levels are those of code 4 in both directions; the booked time starts one hour ahead.
class PlaneAirController : public TransferOrderForm,
                           public places::chooicePlaneAirControllerDelegate {
  public:
    static constexpr const char* kNoFlight = "请填写航班号";

    static std::shared_ptr<PlaneAirController> create();

    // The flight as the chooser handed it back; empty until then and after a new direction.
    std::string planenumber;
    std::string planeTime;
    // The chosen airport's `TS_ID`.
    std::string ts_id;

    const std::shared_ptr<ui::Label>& planeLabel() const { return planeLabel_; }
    const std::shared_ptr<booking::FormRow>& flightRow() const { return flightRow_; }

    // A tap on the flight row: the flight chooser, for a landing or a take-off time.
    void planetapClick();
    void reloadplaneCustomNumber_AndtimeString(const std::string& flightNumber,
                                               const std::string& time) override;

  protected:
    PlaneAirController();

    void extendPanel(booking::OrderFormPanel& panel) override;
    bool formChecksPass() override;
    std::vector<booking::FormCheck> formChecks() override;
    net::Parameters orderDictionary() override;
    void directionChanged() override;
    void terminalChosen(const std::string& tsId) override;

  private:
    std::shared_ptr<booking::FormRow> flightRow_;
    std::shared_ptr<ui::Label> planeLabel_;
};

}  // namespace booking_enterprise
