#include "booking_personal/PersonalOrderFields.h"

namespace booking_personal {

net::Parameters PersonalOrderFields::dictionary() const {
    net::Parameters order = net::Parameters::object();
    if (cityFirst) {
        order["CT_ID"] = cityId;
    }
    order["VL_ID"] = levelId;
    if (!cityFirst) {
        order["CT_ID"] = cityId;
    }
    order["PO_NAME"] = passengerName;
    order["PO_PHONE"] = passengerPhone;
    order["PO_SERVICETYPE"] = serviceType;
    order["PO_BOOKEDTIME"] = bookedTime;
    order["PO_PLACEADDRESS"] = placeAddress;
    order["PO_PLACELONG"] = placeLongitude;
    order["PO_PLACELAT"] = placeLatitude;
    order["PO_FROM"] = "2";
    order["PO_BOOKINGADDRESS"] = pickUpAddress;
    order["PO_BOOKINGLONG"] = pickUpLongitude;
    order["PO_BOOKINGLAT"] = pickUpLatitude;
    order["PO_ORDERADDRESS"] = destinationAddress;
    order["PO_ORDERLAT"] = destinationLatitude;
    order["PO_ORDERLONG"] = destinationLongitude;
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
