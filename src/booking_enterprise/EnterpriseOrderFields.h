#pragma once

#include <string>

#include "booking/Trip.h"
#include "booking/TripKeys.h"

namespace booking_enterprise {

// The names the enterprise forms give the trip's keys.
inline constexpr booking::TripKeys kTripKeys{.prefix = "O_", .duration = "C_ID", .user = "cId"};

// What an enterprise order form has gathered when the person goes on: the trip, and the keys
// only an enterprise order has. Every value is a text as the form holds it (an absent one is
// empty, so no "(null)" ever reaches the service).
struct EnterpriseOrderFields {
    booking::Trip trip;
    // "审批人" and an empty phone when no approver was chosen: the labels' own texts.
    std::string approverName;  // "O_CHECKER"
    std::string approverPhone;
    std::string itinerary;   // "O_SPECIFICITINERARY", may be empty
    std::string costCentre;  // "O_COSTCENTER", may be empty
};

}  // namespace booking_enterprise
