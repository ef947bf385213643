#pragma once

#include <optional>
#include <string>

#include "booking/RouteFigures.h"
#include "booking/TripKeys.h"
#include "net/ZOTAHttp.h"

namespace booking {

// The estimate request of a trip, whichever the edition: the level, the city, the time, where
// the ride is booked from, the destination and the service type, with the measured route. An
// edition may add one key of its own at the place its forms have always put it (the enterprise
// company's "B_ID"); the place carries no meaning but keeps the requests as they were.
//
//   TripEstimate estimate = estimateOnForm();
//   estimate.cityId = CT_ID;
//   net::Parameters request = estimate.parameters(kKeys, route);
struct TripEstimate {
    struct OwnKey {
        enum class Place { AfterCity, AfterDistance, Last };
        std::string key;
        std::string value;
        Place place = Place::Last;
    };

    std::string levelId;
    std::string cityId;
    std::string bookedTime;
    std::string bookingLatitude;
    std::string bookingLongitude;
    std::string destinationLatitude;
    std::string destinationLongitude;
    net::Json serviceType;
    std::optional<OwnKey> ownKey{};

    net::Parameters parameters(const TripKeys& keys, const RouteFigures& route) const;
};

}  // namespace booking
