/*
 * Fills the shared enterprise form for forms whose city follows the located pick-up. A newly
 * chosen pick-up replaces the form's city name, clears its id and asks for the id again, while the
 * estimate keeps using the user's own city.
 */
#include "booking_enterprise/LocatedPickUpForm.h"

#include <utility>

#include "booking_enterprise/EnterpriseOrderDictionary.h"

namespace booking_enterprise {

LocatedPickUpForm::LocatedPickUpForm(booking::OrderFormTraits traits,
                                     EnterpriseFormTraits enterprise)
    : EnterpriseOrderForm(std::move(traits), enterprise) {}

// The base wiring runs first, and then both place rows get taps that open the address picker with
// no city of its own, `true` for the pick-up and `false` for the destination.
void LocatedPickUpForm::wireRows() {
    EnterpriseOrderForm::wireRows();
    rows()->pickUpRow()->onTap([this] { openAddressPicker(true); });
    rows()->destinationRow()->onTap([this] { openAddressPicker(false); });
}

// The `addType` flag is ignored here; `ismark` alone picks which place changes.
void LocatedPickUpForm::reloadCityName_andLat_andLog_andaddType_city_andismark(
    const std::string& place, const std::string& lat, const std::string& lng, bool,
    const std::optional<std::string>& city, bool ismark) {
    if (ismark) {
        showPickUp(place, lat, lng);
        address = place;
        // The form's city is the pick-up's: its id is asked again, and none holds meanwhile.
        if (city && !city->empty()) {
            City_Name = *city;
        }
        CityId.reset();
        postCityID();
    } else {
        showDestination(place, lat, lng);
    }
    // Either place can change the distance, so the estimate is measured again after a pick-up or a
    // destination change.
    estimate()->measure();
}

std::vector<booking::FormCheck> LocatedPickUpForm::formChecks() {
    return {servedCityCheck(), approverCheck(booking::FormCheck::Notice::Alert), pickUpCheck(),
            destinationCheck(), estimateCheck()};
}

net::Parameters LocatedPickUpForm::orderDictionary() {
    return EnterpriseOrderDictionary::common(orderFields());
}

std::string LocatedPickUpForm::estimateCityId() const {
    return user().cityId;
}

}  // namespace booking_enterprise
