/*
 * Builds the enterprise order dictionary. It starts with the trip's "O_" keys, then adds the
 * approver, itinerary, cost centre and a fixed "O_WHETHERDESIGDRIVER" of "2". The own-fleet and
 * airport dictionaries both start from this common set.
 */
#include "booking_enterprise/EnterpriseOrderDictionary.h"

namespace booking_enterprise {

net::Parameters EnterpriseOrderDictionary::common(const EnterpriseOrderFields& fields) {
    net::Parameters dictionary = fields.trip.order(kTripKeys);
    dictionary["O_CHECKER"] = fields.approverName;
    dictionary["O_CHECKERPHONE"] = fields.approverPhone;
    dictionary["O_SPECIFICITINERARY"] = fields.itinerary;
    dictionary["O_COSTCENTER"] = fields.costCentre;
    dictionary["O_WHETHERDESIGDRIVER"] = "2";
    return dictionary;
}

// Takes the fields by value, so the vehicle and driver ids are set on this copy's trip and the
// caller's stays as it was.
net::Parameters EnterpriseOrderDictionary::ownFleet(EnterpriseOrderFields fields,
                                                    const std::string& vehicleId,
                                                    const std::string& driverId) {
    fields.trip.beforeCity = {{"V_ID", vehicleId}, {"D_ID", driverId}};
    return common(fields);
}

net::Parameters EnterpriseOrderDictionary::airport(const EnterpriseOrderFields& fields,
                                                   bool dropOff, const std::string& flightNumber,
                                                   const std::string& flightTime,
                                                   const std::string& airportId) {
    net::Parameters dictionary = common(fields);
    dictionary["O_FLIGHTNUMBER"] = flightNumber;
    // Writes only one date key: a drop-off sends the departure time, a pick-up the landing time.
    dictionary[dropOff ? "O_DEPARTUREDATE" : "O_LANDINGDATE"] = flightTime;
    dictionary["TSH_ID"] = airportId;
    return dictionary;
}

}  // namespace booking_enterprise
