#pragma once

#include <string>

#include "booking/Trip.h"
#include "booking/TripKeys.h"
#include "net/ZOTAHttp.h"

namespace booking_personal {

// The names the personal forms give the trip's keys.
inline constexpr booking::TripKeys kTripKeys{.prefix = "PO_", .duration = "PU_ID", .user = "puid"};

// A personal order as a form holds it, and the order dictionary that "PersonalOrder/NewOrder"
// takes from it: the trip's "PO_" keys, then the coupon flag, the form's own keys and the user,
// in the order the service has always been sent them. A form sets what its own places and keys
// change (the one-hour order names its city first, the transfers book at the terminal, the
// airport adds its flight keys) and leaves the rest.
//
//   PersonalOrderFields fields = orderFields();
//   fields.trip.pickUpLatitude = TS_STATIONLAT;
//   fields.formKeys["PO_FLIGHTNUMBER"] = planenumber;
//   net::Parameters order = fields.dictionary();
struct PersonalOrderFields {
    booking::Trip trip;
    std::string couponFlagKey = "PO_WHETHERFREEVOLUME";
    // A form's own keys, in order, between the coupon flag and the user.
    net::Parameters formKeys = net::Parameters::object();
    std::string userId;

    net::Parameters dictionary() const;
};

}  // namespace booking_personal
