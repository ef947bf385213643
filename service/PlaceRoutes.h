#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Where the service runs: cities, the service types each city offers, and the airports and
// railway stations of a city.
//
//   GET Order/GetTransferStation          ctId, machineStationType (1 airports, 2 railway
//                                         stations), name ("" for all) -> bare array of {CT_ID,
//                                         CT_NAME, TS_ID, TS_MACHINESTATIONNAME,
//                                         TS_MACHINESTATIONTYPE, TS_STATIONADDRESS,
//                                         TS_STATIONLAT, TS_STATIONLONG} whose name contains
//                                         `name`, in the table's order
//   GET Order/GetEnabledCityList          bId, serviceType (0 to 8; 0 for every type) -> bare
//                                         array of {CT_ID, CT_NAME, CT_SERVICESTATUS}: the
//                                         business's cities of that type, whatever their status
//   GET PersonalOrder/GetEnabledCityList  serviceType -> likewise for the personal service
//   GET PersonalOrder/GetEnabledAllCityList  -> every city of the personal service
//   GET Order/GetIdByCityName             name -> Code 1, CityId: the id of the city of exactly
//                                         that name while it is in service, else 0
//
// Which city offers which type comes from the demo tables "cityServices" ({B_ID, CT_ID,
// serviceTypes}) and "personalCityServices" ({CT_ID, serviceTypes}). A malformed key or an
// unknown business is refused with Code 0 and a Message.
class PlaceRoutes : public RouteGroup {
  public:
    // "TS_MACHINESTATIONTYPE" and "machineStationType".
    static constexpr int kAirport = 1;
    static constexpr int kRailwayStation = 2;
    // The service-type codes of an order.
    static constexpr int kFirstServiceType = 1;
    static constexpr int kLastServiceType = 8;

    explicit PlaceRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json stations(const RequestParams& params);
    nlohmann::json enterpriseCities(const RequestParams& params);
    nlohmann::json personalCities(const RequestParams& params);
    nlohmann::json allPersonalCities();
    nlohmann::json cityIdByName(const RequestParams& params);

    // The cities of the table's rows that `offers` accepts, in the order of "cities".
    nlohmann::json citiesOf(const char* servicesTable,
                            const std::function<bool(const nlohmann::json&)>& offers);
    static bool offersType(const nlohmann::json& services, long long serviceType);

    ServiceState& state_;
};

}  // namespace service
