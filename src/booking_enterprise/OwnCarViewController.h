#pragma once

#include <memory>
#include <string>

#include "booking_enterprise/FleetChooserController.h"
#include "models/OwnDataModel.h"

namespace booking_enterprise {

// "选择车辆", the first step of an own-fleet order: the company's vehicles
// ("Order/GetVehcToBid"), each with its plate, its level, colour and seats, and its state. The
// home opens it from its service button with value 3 and the opening position; "下一步" goes on
// with a free vehicle to the driver chooser, which gets the vehicle's level and id and the
// position unchanged.
//
//   auto list = booking_enterprise::OwnCarViewController::create();
//   position.handTo(*list);              // the home's seven values
//   navigationController()->push(list, true);
class OwnCarViewController : public FleetChooserController<models::OwnDataModel> {
  public:
    static constexpr const char* kVehiclesPath = "Order/GetVehcToBid";

    static std::shared_ptr<OwnCarViewController> create();

    // The row's second line: level, colour and seats ("%@  %@  %@座"), without the unit when
    // the seats are not known. An absent text shows as empty.
    static std::string describeVehicle(const models::OwnDataModel& vehicle);

    // The chosen vehicle's level and id as decimal texts, taken on "下一步".
    std::string VL_ID;
    std::string V_ID;

  protected:
    OwnCarViewController();

    void fillCell(OwrViewCell& cell, const models::OwnDataModel& vehicle) const override;
    bool takeChosen(const models::OwnDataModel& vehicle) override;
    void openNext() override;
};

}  // namespace booking_enterprise
