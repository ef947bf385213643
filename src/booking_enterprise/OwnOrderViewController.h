#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "booking_enterprise/EnterpriseOrderForm.h"

namespace booking_enterprise {

// "自有车辆", the own-fleet order form (order code 3), the last step before the reason: one of
// the company's own vehicles with one of its own drivers, so there are no vehicle levels and no
// estimate. The driver chooser opens it with the driver, the vehicle and the home's opening
// position; the pick-up is the home's and cannot change here. The person picks the destination
// (and the approver where the company requires one) and any time from the current minute on;
// "下一步" hands the 23-key order, and nothing else, to the reason step.
//
//   auto form = booking_enterprise::OwnOrderViewController::create();
//   form->D_ID = "21";
//   form->VL_ID = "3";
//   form->V_ID = "102";
//   position.handTo(*form);
//   navigationController()->push(form, true);
class OwnOrderViewController : public EnterpriseOrderForm {
  public:
    static std::shared_ptr<OwnOrderViewController> create();

    // The chosen driver, the chosen vehicle's level (the form's own level) and the vehicle, as
    // decimal texts.
    std::string D_ID;
    using EnterpriseOrderForm::VL_ID;
    std::string V_ID;

    // The picker's place is always the destination here, whatever its flags say.
    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override;

  protected:
    OwnOrderViewController();

    void wireRows() override;
    std::vector<booking::FormCheck> formChecks() override;
    net::Parameters orderDictionary() override;
    // Nothing is priced on this form.
    std::string estimateCityId() const override { return {}; }
};

}  // namespace booking_enterprise
