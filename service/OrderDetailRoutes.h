#pragma once

#include <nlohmann/json.hpp>

#include "service/OrderKeys.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// One order in full, one group per edition.
//
//   GET Order/GetByInfo           oId
//   GET PersonalOrder/GetByInfo   poid
//       -> the order as one record at the top level, without "Code": "O_ID" (a number) and the
//          fifty keys of the order detail, each a text ("" when the order has no value)
//
// An unknown id, also one of the other edition, is refused with a top-level "Code" 0.
class OrderDetailRoutes : public RouteGroup {
  public:
    OrderDetailRoutes(ServiceState& state, const OrderKeys& keys) : state_(state), keys_(keys) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json detail(const RequestParams& params);

    ServiceState& state_;
    const OrderKeys& keys_;
};

}  // namespace service
