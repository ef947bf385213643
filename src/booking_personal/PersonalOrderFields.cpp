#include "booking_personal/PersonalOrderFields.h"

namespace booking_personal {

net::Parameters PersonalOrderFields::dictionary() const {
    net::Parameters order = trip.order(kTripKeys);
    // No coupon is chosen on a form: coupons are applied to the finished order.
    order[couponFlagKey] = "0";
    for (const auto& [key, value] : formKeys.items()) {
        order[key] = value;
    }
    order["PU_ID"] = userId;
    order["PVD_ID"] = "";
    return order;
}

}  // namespace booking_personal
