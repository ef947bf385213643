#pragma once

#include <nlohmann/json.hpp>

#include "service/OrderKeys.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Cancelling an order, one group per edition.
//
//   GET Order/OrderCancel           oId, and optionally cancelItem ("1" to "4" or ""),
//                                   cancelRemark (text)
//   GET PersonalOrder/OrderCancel   poid, the same optional keys
//       -> Code, Message at the top level
//
// Code 1: cancelled; the order keeps the time, the reasons and, within the hour before the booked
// time once a driver is on the way, the late-cancellation fee as its amount. Code 2: no such
// order. Code 3: the order can no longer be cancelled (in service, finished, or cancelled
// already). Code 0: a missing or malformed key.
class CancellationRoutes : public RouteGroup {
  public:
    static constexpr int kUnknownOrder = 2;
    static constexpr int kNotCancellable = 3;

    CancellationRoutes(ServiceState& state, const OrderKeys& keys) : state_(state), keys_(keys) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json cancel(const RequestParams& params);

    ServiceState& state_;
    const OrderKeys& keys_;
};

}  // namespace service
