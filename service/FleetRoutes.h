#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The company's own vehicles and drivers (demo tables "ownVehicles" and "ownDrivers").
//
//   GET Order/GetVehcToBid   bId -> Code 1, iTotalRecords, aaData: [{D_ID, V_ID, VL_ID, VL_NAME,
//                            V_CAPACITY, D_WORKSTATUS ("下线" when off line), O_BOOKEDTIME,
//                            V_COLOR, V_PLATES}]
//   GET Order/GetDriverToBid bId -> Code 1, iTotalRecords, aaData: [{D_ID, V_ID, D_NAME,
//                            D_MOBILE, D_WORKSTATUS, WORKSTATUS, O_BOOKEDTIME}]
//
// Both list the business's whole fleet in the table's order; an unknown or malformed business is
// refused with Code 0 and a Message.
class FleetRoutes : public RouteGroup {
  public:
    explicit FleetRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

    // Whether the business has that vehicle, or that driver, in its fleet.
    static bool hasVehicle(ServiceState& state, long long businessId, long long vehicleId);
    static bool hasDriver(ServiceState& state, long long businessId, long long driverId);

  private:
    nlohmann::json fleet(const RequestParams& params, const char* table,
                         std::initializer_list<const char*> keys);

    ServiceState& state_;
};

}  // namespace service
