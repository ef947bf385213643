#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Coupons on a finished personal order that the customer has not settled yet.
//
//   GET PersonalOrder/GetPreferentialVolumeByOId  oId, iDisplayStart, iDisplayLength
//       -> iTotalRecords, aaData: one page of the order's customer's unused coupons
//   GET PersonalOrder/CouponDeDuction             oId, pvdId -> Code, Message
//       1: the coupon is used on the order: "O_FACEVALUE" is its face value and "O_AMOUNT" the
//       fare less it (never below 0.00); the coupon is used at this time
//   GET PersonalOrder/ClearCouponDeDuction        oId -> Code, Message
//       1: the coupon is taken off: the fare is the amount again, "O_FACEVALUE" is "", and the
//       coupon is unused again
//
// Code 0 with a message for a missing or malformed key, an unknown order, an order that is not
// finished or is settled, a coupon of another customer, a used or expired one, a fare below the
// coupon's condition, a second coupon, and removing a coupon that the order does not have.
class CouponOrderRoutes : public RouteGroup {
  public:
    explicit CouponOrderRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json usableCoupons(const RequestParams& params);
    nlohmann::json deduct(const RequestParams& params);
    nlohmann::json clear(const RequestParams& params);

    // A copy of the order under "oId", refusing one that is unknown, unfinished or settled.
    nlohmann::json openFinishedOrder(const RequestParams& params);
    // The unused coupon of the order's customer; refuses any other.
    nlohmann::json& usableCoupon(const nlohmann::json& order, long long couponId);

    ServiceState& state_;
};

}  // namespace service
