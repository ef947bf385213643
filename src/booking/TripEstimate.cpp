/*
 * Builds an estimate request from the trip's fields in a fixed key order, and slots the edition's
 * optional own key into one of three places along the way.
 */
#include "booking/TripEstimate.h"

namespace booking {

net::Parameters TripEstimate::parameters(const TripKeys& keys, const RouteFigures& route) const {
    net::Parameters parameters = net::Parameters::object();
    // Writes the own key only when one is set and its place matches the one asked, so it is added
    // at just one of the three points.
    auto ownKeyAt = [&](OwnKey::Place place) {
        if (ownKey && ownKey->place == place) {
            parameters[ownKey->key] = ownKey->value;
        }
    };
    parameters["VL_ID"] = levelId;
    parameters[keys.duration] = route.durationText();
    parameters["CT_ID"] = cityId;
    ownKeyAt(OwnKey::Place::AfterCity);
    parameters["D_ID"] = route.distanceText();
    ownKeyAt(OwnKey::Place::AfterDistance);
    parameters[keys.named("BOOKEDTIME")] = bookedTime;
    parameters[keys.named("BOOKINGLAT")] = bookingLatitude;
    parameters[keys.named("BOOKINGLONG")] = bookingLongitude;
    parameters[keys.named("ORDERLAT")] = destinationLatitude;
    parameters[keys.named("ORDERLONG")] = destinationLongitude;
    parameters[keys.named("SERVICETYPE")] = serviceType;
    ownKeyAt(OwnKey::Place::Last);
    return parameters;
}

}  // namespace booking
