#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Test hooks that bring an order to any state at once, so that tests and flows reach every state
// without waiting for the demo's progress:
//
//   POST /_order/state   edition ("enterprise" or "personal"), oId, state (a later state on the
//                        order's road, such as "已出发" or "订单完成", or "订单取消")
//       -> {"Code": 1, "Message", "order": the order detail}
//
// Each step on the way is made as the service makes it (a driver for an accepted order, the
// start time, the fare of a finished one), with the time of the request.
class OrderHookRoutes : public RouteGroup {
  public:
    explicit OrderHookRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json moveOrder(const RequestParams& params);

    ServiceState& state_;
};

}  // namespace service
