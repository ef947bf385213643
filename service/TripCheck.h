#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "service/BookedTime.h"
#include "service/Edition.h"
#include "service/RequestParams.h"
#include "service/ServiceState.h"

namespace service {

// The checks that both editions' booking paths make on a trip before they price or post it: the
// service type, the booked time, the two points, the vehicle level and whether the city offers the
// type. The editions send the same trip under their own prefixes ("O_BOOKEDTIME" from an
// enterprise form, "PO_BOOKEDTIME" from a personal one) and keep which city offers what in their
// own tables ("cityServices" by business, "personalCityServices"). A failed check throws the
// Refusal that the app shows.
class TripCheck {
  public:
    // The service codes of an order: 1 on-call, 2 reservation, 3 own fleet, 4/5 airport pick-up and
    // drop-off, 6/7 station pick-up and drop-off, 8 the one-hour package.
    static constexpr long long kFirstType = 1;
    static constexpr long long kLastType = 8;
    static constexpr long long kAirportPickUp = 4;
    static constexpr long long kAirportDropOff = 5;

    TripCheck(ServiceState& state, Edition edition);

    // The key of a trip value under the edition's prefix ("BOOKEDTIME" -> "PO_BOOKEDTIME").
    std::string key(const char* name) const;

    // The service code under "SERVICETYPE"; refuses one outside 1 to 8.
    long long serviceType(const RequestParams& params) const;
    // The time under "BOOKEDTIME" in either shape the forms write.
    BookedTime bookedTime(const RequestParams& params) const;
    // Refuses a pick-up ("BOOKINGLAT/LONG") or destination ("ORDERLAT/LONG") that is not a point.
    void checkPoints(const RequestParams& params) const;
    // The level with that id; refuses an unknown one.
    const nlohmann::json& level(long long levelId) const;
    // The level with that id in that city, or null.
    const nlohmann::json* levelIn(const nlohmann::json& levelId, long long cityId) const;
    // Whether the city offers the type: to the business in the enterprise edition (`businessId`),
    // to every personal user in the personal one.
    bool offers(long long cityId, long long serviceType, long long businessId = 0) const;
    // The city's levels as the level lists answer them, "VL_LOGO" a whole URL under `webBase`.
    nlohmann::json levelList(long long cityId, const std::string& webBase) const;

    // The order's service type as the lists and the detail show it ("随叫随到"...).
    static const char* serviceName(long long serviceType);

  private:
    ServiceState& state_;
    Edition edition_;
    std::string prefix_;
};

}  // namespace service
