#pragma once

#include <string>

#include "booking/TripKeys.h"
#include "net/ZOTAHttp.h"

namespace booking {

// The trip an order form books, whichever the edition: the level, the city, the person who
// rides, the service type, the time, where the device is, the pick-up and the destination. Every
// value is a text as the form holds it (an absent one is empty) but the service type, whose kind
// differs by form. `order` writes the trip's keys in the order the service has always been sent
// them; the edition then adds the keys it alone has.
//
//   Trip trip = tripOnForm();
//   trip.cityId = CT_ID;
//   net::Parameters order = trip.order(kKeys);   // "VL_ID", "CT_ID", "PO_NAME"...
//   order["PU_ID"] = userId;
struct Trip {
    std::string levelId;  // "VL_ID"
    std::string cityId;   // "CT_ID"
    // Keys that stand between the level and the city, as the own fleet's vehicle and driver.
    net::Parameters beforeCity = net::Parameters::object();
    // The city before the level, as the personal one-hour order has it.
    bool cityFirst = false;
    std::string personName;
    std::string personPhone;
    net::Json serviceType;
    std::string bookedTime;
    // Where the device is, as the home handed it over.
    std::string placeAddress;
    std::string placeLongitude;
    std::string placeLatitude;
    std::string pickUpAddress;
    std::string pickUpLongitude;
    std::string pickUpLatitude;
    std::string destinationAddress;
    std::string destinationLatitude;
    std::string destinationLongitude;

    net::Parameters order(const TripKeys& keys) const;
};

}  // namespace booking
