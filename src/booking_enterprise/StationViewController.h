#pragma once

#include <memory>
#include <string>
#include <vector>

#include "booking_enterprise/TransferOrderForm.h"

namespace booking_enterprise {

// The enterprise station form: "接站" (order code 6) collects the rider at a railway station of
// the service city and takes them to an address, "送站" (code 7) the other way round. The home
// opens it from its service button with value 5 and pushes it, animated:
//
//     auto form = booking_enterprise::StationViewController::create();
//     form->City_Name = "上海市";
//     form->nowAddress = "上海市黄浦区人民大道120号";
//     form->latitude = "31.230416";   // the device position, "%f"
//     form->longtitude = "121.473701";
//     navigationController()->push(form, true);
//
// The levels are those of code 6 in both directions; the booked time starts one hour ahead.
class StationViewController : public TransferOrderForm {
  public:
    static std::shared_ptr<StationViewController> create();

  protected:
    StationViewController();

    void wireRows() override;
    std::vector<booking::FormCheck> formChecks() override;
    net::Parameters orderDictionary() override;
};

}  // namespace booking_enterprise
