#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "service/ServiceState.h"

namespace service {

// Finds the driver for an order, as the service's dispatch does: the company's chosen driver for
// an own-fleet order, otherwise the nearest free vehicle (work state "1") within reach of the
// pick-up point.
class Dispatcher {
  public:
    static constexpr double kReachMetres = 10000;

    explicit Dispatcher(ServiceState& state) : state_(state) {}

    // The driver and vehicle that take the order ("D_NAME", "D_MOBILE", "V_PLATES", "VB_NAME"),
    // or none when none is free within reach. An own-fleet order names its own driver ("D_ID")
    // and vehicle ("V_ID"), and no other takes it.
    std::optional<nlohmann::json> driverFor(const nlohmann::json& order);
    // Like `driverFor`, but any free vehicle, however far, and failing that any vehicle at all:
    // for test hooks that must bring an order to a driver's state whatever the demo data hold.
    std::optional<nlohmann::json> anyDriverFor(const nlohmann::json& order);

    // The distance in metres between two points in decimal degrees, over the earth's surface.
    static double metresBetween(double lat1, double lng1, double lat2, double lng2);

  private:
    // The company's own driver and vehicle that an own-fleet order chose; none for other orders.
    std::optional<nlohmann::json> ownCrew(const nlohmann::json& order);
    const nlohmann::json* rowWith(const char* table, const char* key, const std::string& value);
    const nlohmann::json* nearestFree(const nlohmann::json& order, double reachMetres);

    ServiceState& state_;
};

}  // namespace service
