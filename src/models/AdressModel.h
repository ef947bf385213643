#pragma once

#include <optional>
#include <string>

#include "models/ModelFields.h"

namespace models {

#define ADRESS_MODEL_FIELDS(F)           \
    F(Text, OUA_BOOKINGADDRESS)          \
    F(Text, OUA_BOOKINGLAT)              \
    F(Text, OUA_BOOKINGLONG)             \
    F(Text, name)                        \
    F(Text, cityName)                    \
    F(Text, city)                        \
    F(Text, address)                     \
    F(Text, district)                    \
    F(Dictionary, additionalInformation) \
    F(Dictionary, location)              \
    F(Number, OUA_ID)                    \
    F(Text, FC_USERNAME)                 \
    F(Text, FC_PHONE)                    \
    F(Number, FC_TYPE)                   \
    F(Number, FC_ID)                     \
    F(Text, OUA_DETAILEDADDRESS)

// One place found by the map's place search, as the pickers pass it on.
struct MapPlaceFields {
    std::string name;
    std::string address;
    // None where the screen hands no city back.
    std::optional<std::string> city;
    double latitude = 0;
    double longitude = 0;
};

// A place: either a common address kept by the service (OUA_* keys) or a place that the map's
// place search found (name, address, city and the coordinate written as text). Nothing in the
// record says which; screens keep the two kinds in separate lists and pick the matching text.
struct AdressModel {
    ONDREL_MODEL_FIELDS(AdressModel, ADRESS_MODEL_FIELDS)

    // A map place as a record: the coordinate written with six decimals, so that it reads the
    // same as the service's own coordinates.
    static AdressModel fromMapPlace(const MapPlaceFields& place);

    // What a picker hands back and a form shows for a common address: its booking address.
    std::string commonAddressText() const;
    // ... and for a map place: its name immediately followed by its address.
    std::string mapPlaceText() const;
};

}  // namespace models
