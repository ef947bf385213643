#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"
#include "service/TripCheck.h"

namespace service {

// What the enterprise home and order forms ask before an order is posted, and the posting.
//
//   GET  Driver/GetCurrentList          -> bare array of vehicles {D_LAT, D_LONG, D_NAME,
//                                       D_PHOTO, D_SEX, D_WORKSTATUS, D_MOBILE, B_ID,
//                                       V_PLATES}, all texts
//   GET  Order/GetEnabledOrderTypeList  bId -> bare array of {Text, Value} of the business
//   GET  Order/GetVehcLevelList         cId, servicetype, bId -> bare array of the levels of
//                                       the customer's city {VL_ID, CT_ID, CRD_BASEPRICE,
//                                       CR_MILEAGEPRICE, CR_TIMEPRICE, CR_IDLERUNFEE, VL_LEVEL,
//                                       VL_LOGO (a whole URL on the web port), VL_NAME}; [] when
//                                       the business does not offer the type in that city
//   POST Order/GetAMOUNT                VL_ID, C_ID (route seconds), CT_ID, B_ID, D_ID (route
//                                       metres), O_BOOKEDTIME, O_BOOKINGLAT, O_BOOKINGLONG,
//                                       O_ORDERLAT, O_ORDERLONG, O_SERVICETYPE -> Code 1 and the
//                                       estimate (FareEstimate), priced by the level of the same
//                                       rank in CT_ID; a city without one answers Code 0 with
//                                       every figure "0"
//   GET  Order/GetOrderToCid            cId -> Code 1 when no order waits for a driver, else 2
//   POST Order/NewOrder2                the order dictionary with B_ID, C_ID, O_CAUSES,
//                                       O_USERREMARK -> Code 1, Message, O_ID (a number); the
//                                       order waits for a driver ("未接订单")
//
// A malformed key, an unknown id or another business's record is refused with Code 0 and a
// Message (no "O_ID" for a refused order).
class EnterpriseBookingRoutes : public RouteGroup {
  public:
    // The port of the web server, known once the service serves.
    using WebPort = std::function<int()>;

    EnterpriseBookingRoutes(ServiceState& state, WebPort webPort)
        : state_(state), trip_(state, Edition::Enterprise), webPort_(std::move(webPort)) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json vehicles();
    nlohmann::json orderTypes(const RequestParams& params);
    nlohmann::json levels(const RequestParams& params);
    nlohmann::json estimate(const RequestParams& params);
    nlohmann::json openOrder(const RequestParams& params);
    nlohmann::json newOrder(const RequestParams& params);

    // The customer of "cId"/"C_ID", refused unless it belongs to the business `businessId`.
    nlohmann::json& customerOf(long long customerId, long long businessId);
    // The level of that rank in that city, or null.
    const nlohmann::json* ruleOf(const nlohmann::json& level, long long cityId);
    nlohmann::json orderOf(const RequestParams& params, const nlohmann::json& customer);

    ServiceState& state_;
    TripCheck trip_;
    WebPort webPort_;
};

}  // namespace service
