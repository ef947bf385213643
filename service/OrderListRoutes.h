#pragma once

#include <nlohmann/json.hpp>

#include "service/OrderKeys.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// A customer's current and past orders, one group per edition, newest first and paged.
//
//   GET Order/GetCurrentStroke      cId, iDisplayStart, iDisplayLength
//   GET Order/GetHistoryTravel      the same
//   GET PersonalOrder/GetCurrent    puid, iDisplayStart, iDisplayLength
//   GET PersonalOrder/GetHistory    the same
//       -> {"iTotalRecords": n, "aaData": [rows of O_ID and eleven texts: O_CODE, O_SERVICETYPE,
//          O_ORDERSTATUS, O_BOOKEDTIME, O_BOOKINGADDRESS, O_ORDERADDRESS, O_STARTTIME,
//          O_STARTADDRESS, O_ENDTIME, O_ENDADDRESS, O_AMOUNT]}
//
// The history holds the finished and cancelled orders, the current list every other one. An
// unknown customer is refused with a top-level "Code" 0.
class OrderListRoutes : public RouteGroup {
  public:
    OrderListRoutes(ServiceState& state, const OrderKeys& keys) : state_(state), keys_(keys) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json list(const RequestParams& params, bool history);

    ServiceState& state_;
    const OrderKeys& keys_;
};

}  // namespace service
