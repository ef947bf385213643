/*
 * Supplies the common-address search's return-key city from stored defaults and hands a chosen
 * place to the delegate.
 */
#include "places/ManagementAddressController.h"

#include "foundation/UserDefaults.h"
#include "home/MapHomeController.h"

namespace places {

std::optional<std::string> ManagementAddressController::returnKeyCity() const {
    auto city =
        foundation::UserDefaults::standard().text(home::MapHomeController::kLocationCityKey);
    // A stored but empty city is treated like none, so the search is never limited to a blank city
    // name.
    if (city && city->empty()) {
        return std::nullopt;
    }
    return city;
}

bool ManagementAddressController::handBack(const models::AdressModel& place) {
    auto receiver = delegate.lock();
    if (!receiver) {
        // With no live delegate the chosen place is dropped; both paths return false.
        return false;
    }
    receiver->reloadCityName_andLat_andLog_andDeatilAdress(
        place.mapPlaceText(), place.OUA_BOOKINGLAT.value_or(""), place.OUA_BOOKINGLONG.value_or(""),
        place.address.value_or(""));
    // The receiver closes this search once the place is saved.
    return false;
}

}  // namespace places
