/*
 * Builds a trip's order parameters. "VL_ID" and "CT_ID" are written under fixed names. Every other
 * key's name comes from `TripKeys::named`, so each edition supplies its own spelling.
 */
#include "booking/Trip.h"

namespace booking {

net::Parameters Trip::order(const TripKeys& keys) const {
    net::Parameters order = net::Parameters::object();
    // With `cityFirst`, "CT_ID" goes ahead of "VL_ID". Otherwise it follows "VL_ID" and the
    // `beforeCity` keys.
    if (cityFirst) {
        order["CT_ID"] = cityId;
    }
    order["VL_ID"] = levelId;
    // A `beforeCity` key named like one already written, such as "VL_ID", overwrites it.
    for (const auto& [key, value] : beforeCity.items()) {
        order[key] = value;
    }
    if (!cityFirst) {
        order["CT_ID"] = cityId;
    }
    order[keys.named("NAME")] = personName;
    order[keys.named("PHONE")] = personPhone;
    order[keys.named("SERVICETYPE")] = serviceType;
    order[keys.named("BOOKEDTIME")] = bookedTime;
    order[keys.named("PLACEADDRESS")] = placeAddress;
    order[keys.named("PLACELONG")] = placeLongitude;
    order[keys.named("PLACELAT")] = placeLatitude;
    // The "FROM" value is always "2" and does not come from the trip.
    order[keys.named("FROM")] = "2";
    order[keys.named("BOOKINGADDRESS")] = pickUpAddress;
    order[keys.named("BOOKINGLONG")] = pickUpLongitude;
    order[keys.named("BOOKINGLAT")] = pickUpLatitude;
    order[keys.named("ORDERADDRESS")] = destinationAddress;
    // The destination writes latitude before longitude, the reverse of the place and pick-up keys.
    order[keys.named("ORDERLAT")] = destinationLatitude;
    order[keys.named("ORDERLONG")] = destinationLongitude;
    return order;
}

}  // namespace booking
