#include "places/AddressViewController.h"

#include "app/Session.h"

namespace places {

std::optional<std::string> AddressViewController::returnKeyCity() const {
    auto user = app::Session::enterpriseUser();
    return user ? user->CT_NAME : std::nullopt;
}

bool AddressViewController::handBack(const models::AdressModel& place) {
    auto receiver = delegate.lock();
    if (!receiver) {
        return false;
    }
    receiver->reloadCityName_andLat_andLog(place.mapPlaceText(), place.OUA_BOOKINGLAT.value_or(""),
                                           place.OUA_BOOKINGLONG.value_or(""));
    // The receiver closes this search once the place is saved.
    return false;
}

}  // namespace places
