#pragma once

#include <chrono>

#include <nlohmann/json.hpp>

#include "service/OrderKeys.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The wait for a driver right after an order is posted, one group per edition. The answer comes
// after `delay`, as the real dispatch takes its time; the service's state is not held meanwhile,
// so a cancellation sent during the wait is answered at once.
//
//   GET Order/GetOrderWaiting           oId
//   GET PersonalOrder/GetOrderWaiting   oId
//       -> {"operateResult": {"Code", "Message"}, "Br_Driver": {D_NAME, V_PLATES, VB_NAME,
//          D_MOBILE}}
//
// Code 1: a driver has the order ("Br_Driver" only then): a new order is taken by the nearest
// free vehicle within reach, an order that already has its driver answers it. Code 2: no free
// driver nearby, the order stays new for the customer service to dispatch. Code 0: an unknown or
// cancelled order.
class DispatchRoutes : public RouteGroup {
  public:
    DispatchRoutes(ServiceState& state, const OrderKeys& keys, std::chrono::milliseconds delay)
        : state_(state), keys_(keys), delay_(delay) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json wait(const RequestParams& params);

    ServiceState& state_;
    const OrderKeys& keys_;
    std::chrono::milliseconds delay_;
};

}  // namespace service
