#pragma once

#include <string>

#include "net/ZOTAHttp.h"

namespace booking_personal {

// The values of a personal order as a form holds them, and the order dictionary that
// "PersonalOrder/NewOrder" takes from them: every value a text but the service type, in the
// order the service has always been sent them. A form sets what its own places and keys change
// (the one-hour order names its city first, the transfers book at the terminal, the airport adds
// its flight keys) and leaves the rest. An absent value is the empty text.
//
//   PersonalOrderFields fields = orderFields();
//   fields.pickUpAddress = panel()->pickUpLabel()->text();
//   fields.formKeys["PO_FLIGHTNUMBER"] = planenumber;
//   net::Parameters order = fields.dictionary();
struct PersonalOrderFields {
    std::string levelId;
    std::string cityId;
    // The one-hour order sends "CT_ID" before "VL_ID".
    bool cityFirst = false;
    std::string passengerName;
    std::string passengerPhone;
    net::Json serviceType;
    std::string bookedTime;
    // Where the device is.
    std::string placeAddress;
    std::string placeLongitude;
    std::string placeLatitude;
    std::string pickUpAddress;
    std::string pickUpLongitude;
    std::string pickUpLatitude;
    std::string destinationAddress;
    std::string destinationLatitude;
    std::string destinationLongitude;
    std::string couponFlagKey = "PO_WHETHERFREEVOLUME";
    // A form's own keys, in order, between the coupon flag and the user.
    net::Parameters formKeys = net::Parameters::object();
    std::string userId;

    net::Parameters dictionary() const;
};

}  // namespace booking_personal
