#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace booking_enterprise {

// What an enterprise order form has gathered when the person goes on: the values of the order
// dictionary's common keys. Every value is a text as the form holds it (an absent one is empty,
// so no "(null)" ever reaches the service) but the service type, whose kind differs by form.
struct OrderFields {
    std::string levelId;         // "VL_ID": the level on screen
    std::string cityId;          // "CT_ID"
    std::string riderName;       // "O_NAME"
    std::string riderPhone;      // "O_PHONE"
    nlohmann::json serviceType;  // "O_SERVICETYPE": booking::ServiceCodes::order
    std::string bookedTime;      // "O_BOOKEDTIME"
    // The device's own place, as the home handed it over.
    std::string placeAddress;  // "O_PLACEADDRESS"
    std::string placeLongitude;
    std::string placeLatitude;
    std::string pickUpAddress;  // "O_BOOKINGADDRESS"
    std::string pickUpLongitude;
    std::string pickUpLatitude;
    std::string destinationAddress;  // "O_ORDERADDRESS"
    std::string destinationLatitude;
    std::string destinationLongitude;
    // "审批人" and an empty phone when no approver was chosen: the labels' own texts.
    std::string approverName;
    std::string approverPhone;
    std::string itinerary;   // "O_SPECIFICITINERARY", may be empty
    std::string costCentre;  // "O_COSTCENTER", may be empty
};

}  // namespace booking_enterprise
