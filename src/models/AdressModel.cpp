/*
 * Turns a map search place into a place record and gives each kind of record its display text.
 */
#include "models/AdressModel.h"

#include "foundation/Text.h"

namespace models {

AdressModel AdressModel::fromMapPlace(const MapPlaceFields& place) {
    AdressModel model;
    model.OUA_BOOKINGLAT = foundation::Text::fixed(place.latitude);
    model.OUA_BOOKINGLONG = foundation::Text::fixed(place.longitude);
    model.name = place.name;
    model.address = place.address;
    model.city = place.city;
    return model;
}

std::string AdressModel::commonAddressText() const {
    return OUA_BOOKINGADDRESS.value_or("");
}

std::string AdressModel::mapPlaceText() const {
    // Missing parts count as empty and nothing is put between them: name "Park" and address "Gate
    // 1" give "ParkGate 1".
    return name.value_or("") + address.value_or("");
}

}  // namespace models
