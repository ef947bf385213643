/*
 * Builds the order request dictionaries from `OrderFields`. Every variant starts with the level
 * and city ids and then adds the shared tail from `appendAfterCity`. The own-fleet variant also
 * puts the vehicle and driver ids between them, and the airport variant adds the flight keys on
 * top of the common one.
 */
#include "booking_enterprise/OrderDictionary.h"

namespace booking_enterprise {

net::Parameters OrderDictionary::common(const OrderFields& fields) {
    net::Parameters dictionary = net::Parameters::object();
    dictionary["VL_ID"] = fields.levelId;
    dictionary["CT_ID"] = fields.cityId;
    appendAfterCity(dictionary, fields);
    return dictionary;
}

// The vehicle and driver ids are passed in as text. `OrderFields` does not carry them.
net::Parameters OrderDictionary::ownFleet(const OrderFields& fields, const std::string& vehicleId,
                                          const std::string& driverId) {
    net::Parameters dictionary = net::Parameters::object();
    dictionary["VL_ID"] = fields.levelId;
    dictionary["V_ID"] = vehicleId;
    dictionary["D_ID"] = driverId;
    dictionary["CT_ID"] = fields.cityId;
    appendAfterCity(dictionary, fields);
    return dictionary;
}

net::Parameters OrderDictionary::airport(const OrderFields& fields, bool dropOff,
                                         const std::string& flightNumber,
                                         const std::string& flightTime,
                                         const std::string& airportId) {
    // The common keys come first, and then three airport keys are added on top.
    net::Parameters dictionary = common(fields);
    dictionary["O_FLIGHTNUMBER"] = flightNumber;
    // Only one of the two date keys is ever set. A drop-off sends `O_DEPARTUREDATE` and a pick-up
    // from the airport sends `O_LANDINGDATE`, both holding the same `flightTime`.
    dictionary[dropOff ? "O_DEPARTUREDATE" : "O_LANDINGDATE"] = flightTime;
    dictionary["TSH_ID"] = airportId;
    return dictionary;
}

// Every variant shares this tail. It copies the fields' texts as they are, so an empty field is
// sent as an empty string.
void OrderDictionary::appendAfterCity(net::Parameters& dictionary, const OrderFields& fields) {
    dictionary["O_NAME"] = fields.riderName;
    dictionary["O_PHONE"] = fields.riderPhone;
    dictionary["O_SERVICETYPE"] = fields.serviceType;
    dictionary["O_BOOKEDTIME"] = fields.bookedTime;
    dictionary["O_PLACEADDRESS"] = fields.placeAddress;
    dictionary["O_PLACELONG"] = fields.placeLongitude;
    dictionary["O_PLACELAT"] = fields.placeLatitude;
    // `O_FROM` is always the fixed text "2", whatever the fields hold.
    dictionary["O_FROM"] = "2";
    dictionary["O_BOOKINGADDRESS"] = fields.pickUpAddress;
    dictionary["O_BOOKINGLONG"] = fields.pickUpLongitude;
    dictionary["O_BOOKINGLAT"] = fields.pickUpLatitude;
    dictionary["O_ORDERADDRESS"] = fields.destinationAddress;
    dictionary["O_ORDERLAT"] = fields.destinationLatitude;
    dictionary["O_ORDERLONG"] = fields.destinationLongitude;
    dictionary["O_CHECKER"] = fields.approverName;
    dictionary["O_CHECKERPHONE"] = fields.approverPhone;
    dictionary["O_SPECIFICITINERARY"] = fields.itinerary;
    dictionary["O_COSTCENTER"] = fields.costCentre;
    // `O_WHETHERDESIGDRIVER` is also always "2", in the own-fleet variant as well.
    dictionary["O_WHETHERDESIGDRIVER"] = "2";
}

}  // namespace booking_enterprise
