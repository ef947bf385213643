#pragma once

#include <memory>
#include <string>
#include <vector>

#include "booking/AirportForm.h"
#include "booking_enterprise/TransferOrderForm.h"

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
class PlaneAirController : public booking::AirportForm<TransferOrderForm> {
  public:
    static std::shared_ptr<PlaneAirController> create();

    // The chosen airport's `TS_ID`.
    std::string ts_id;

  protected:
    PlaneAirController();

    std::vector<booking::FormCheck> formChecks() override;
    net::Parameters orderDictionary() override;
    void terminalChosen(const std::string& tsId) override;
};

}  // namespace booking_enterprise
