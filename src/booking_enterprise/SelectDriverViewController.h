#pragma once

#include <memory>
#include <string>

#include "booking_enterprise/FleetChooserController.h"
#include "models/DriverModel.h"

namespace booking_enterprise {

// "选择司机", the second step of an own-fleet order: the company's drivers
// ("Order/GetDriverToBid"), each with name, mobile number and state. The vehicle list opens it
// with the chosen vehicle's level and id and the opening position; "下一步" goes on with a free
// driver to the own-fleet order form, which gets the driver's id and the rest unchanged.
//
//   auto chooser = booking_enterprise::SelectDriverViewController::create();
//   chooser->VL_ID = "3";
//   chooser->V_ID = "102";
//   position.handTo(*chooser);
//   navigationController()->push(chooser, true);
class SelectDriverViewController : public FleetChooserController<models::DriverModel> {
  public:
    static constexpr const char* kDriversPath = "Order/GetDriverToBid";

    static std::shared_ptr<SelectDriverViewController> create();

    // The chosen vehicle's level and id, as the vehicle list took them.
    std::string VL_ID;
    std::string V_ID;
    // The chosen driver's id as a decimal text, taken on "下一步".
    std::string D_ID;

  protected:
    SelectDriverViewController();

    void fillCell(OwrViewCell& cell, const models::DriverModel& driver) const override;
    bool takeChosen(const models::DriverModel& driver) override;
    void openNext() override;
};

}  // namespace booking_enterprise
