#pragma once

#include <nlohmann/json.hpp>

#include "service/OrderKeys.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Rating a finished trip, one group per edition.
//
//   POST Order/OrderEvaluation          oScore (1 to 5), oId, oItem (reasons 1 to 8 joined by
//                                       "|", or ""), oProposal (text)
//   POST PersonalOrder/OrderEvaluation  the same
//       -> Code, Message at the top level
//
// Code 1: the order keeps the score as "O_SCORE". Code 0 with a message: a missing or malformed
// key, an unknown order, an order not finished, one rated already, and a low score (1 or 2) that
// gives neither a reason nor a remark.
class RatingRoutes : public RouteGroup {
  public:
    RatingRoutes(ServiceState& state, const OrderKeys& keys) : state_(state), keys_(keys) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json rate(const RequestParams& params);

    ServiceState& state_;
    const OrderKeys& keys_;
};

}  // namespace service
