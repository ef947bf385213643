#pragma once

#include <string>

#include "booking_enterprise/EnterpriseOrderFields.h"
#include "net/ZOTAHttp.h"

namespace booking_enterprise {

// The order dictionary `messdic` that every enterprise form hands to the reason step: the trip's
// "O_" keys, then the enterprise's own, in the order the forms have always built them. The
// on-call, reservation, one-hour and station forms send the 21 common keys; the own fleet puts its
// vehicle and driver first (23 keys); the airport form adds its flight (24 keys).
//
//   net::Parameters messdic = EnterpriseOrderDictionary::common(fields);
class EnterpriseOrderDictionary {
  public:
    EnterpriseOrderDictionary() = delete;

    static net::Parameters common(const EnterpriseOrderFields& fields);
    // "VL_ID", "V_ID", "D_ID", then "CT_ID" and the rest as `common`.
    static net::Parameters ownFleet(EnterpriseOrderFields fields, const std::string& vehicleId,
                                    const std::string& driverId);
    // `common`, then "O_FLIGHTNUMBER", "O_LANDINGDATE" (pick-up) or "O_DEPARTUREDATE"
    // (drop-off) with the flight's time, and "TSH_ID" of the airport.
    static net::Parameters airport(const EnterpriseOrderFields& fields, bool dropOff,
                                   const std::string& flightNumber, const std::string& flightTime,
                                   const std::string& airportId);
};

}  // namespace booking_enterprise
