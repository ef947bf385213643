#pragma once

#include <optional>
#include <string>
#include <vector>

#include "booking_enterprise/EnterpriseOrderForm.h"

namespace booking_enterprise {

// An enterprise order form whose pick-up starts at the home's place and whose city is the
// pick-up's: a newly chosen pick-up names the form's city, whose id is asked again. The pick-up
// and destination rows open the address picker with no city of its own. The order carries the
// located city's id and the estimate the user's own city. "下一步" checks, in this order: a
// served city, the approver where the company needs one, the pick-up, the destination and the
// estimate. The on-call and reservation forms are such forms.
class LocatedPickUpForm : public EnterpriseOrderForm {
  public:
    void reloadCityName_andLat_andLog_andaddType_city_andismark(
        const std::string& place, const std::string& lat, const std::string& lng, bool addType,
        const std::optional<std::string>& city, bool ismark) override;

  protected:
    explicit LocatedPickUpForm(booking::OrderFormTraits traits,
                               EnterpriseFormTraits enterprise = {});

    void wireRows() override;
    std::vector<booking::FormCheck> formChecks() override;
    net::Parameters orderDictionary() override;
    std::string estimateCityId() const override;
};

}  // namespace booking_enterprise
