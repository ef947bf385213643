#pragma once

#include <string>

namespace booking {

// How one edition names the keys of a trip. The service reads the same trip from both editions,
// under "O_" keys from the enterprise forms and "PO_" keys from the personal ones, and each
// edition has its own key for the route's seconds in the estimate and for the user in the
// open-order check.
//
//   constexpr TripKeys kKeys{.prefix = "O_", .duration = "C_ID", .user = "cId"};
//   parameters[kKeys.named("BOOKEDTIME")] = time;   // "O_BOOKEDTIME"
struct TripKeys {
    const char* prefix;
    // The estimate's key for the route's seconds.
    const char* duration;
    // The open-order check's key for the user.
    const char* user;

    std::string named(const char* name) const { return std::string(prefix) + name; }
};

}  // namespace booking
