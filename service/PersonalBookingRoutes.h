#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"
#include "service/TripCheck.h"

namespace service {

// What the personal home and order forms ask before an order is posted, and the posting. Cities
// are named by their exact "CT_NAME"; which types a city offers comes from "personalCityServices".
//
//   GET  PersonalOrder/GetEnabledOrderTypeList  name -> bare array of {Text, Value} (Value a text:
//                                          "1", "2", "4" for the airport codes 4/5, "5" for the
//                                          station codes 6/7, "8"); [] for a city not served
//   GET  PersonalOrder/GetVehcLevelList    name, servicetype (1 to 8) -> bare array of the city's
//                                          levels as the enterprise list has them; [] when the
//                                          city does not offer the type
//   POST PersonalOrder/GetAMOUNT           VL_ID, PU_ID (route seconds), CT_ID, D_ID (route
//                                          metres), PO_BOOKEDTIME, PO_BOOKINGLAT, PO_BOOKINGLONG,
//                                          PO_ORDERLAT, PO_ORDERLONG, PO_SERVICETYPE -> one bare
//                                          object of texts {BaseFee, OvertimeFee, OvermileFee,
//                                          BackFee, NightFee, BaseTime, BaseMile, PO_AMOUNT};
//                                          without a rule (a level of another city, an unserved
//                                          city) every fee "0" and PO_AMOUNT "-1"
//   GET  PersonalOrder/GetOrderToCid       puid -> Code 1 when no order of the user waits for a
//                                          driver, else Code 2
//   POST PersonalOrder/NewOrder            the order dictionary (PU_ID, VL_ID, CT_ID and the PO_
//                                          keys) -> Code 1, Message, O_ID (a number); the order
//                                          is "新订单" and waits for a driver; a coupon "PVD_ID"
//                                          other than "" must be an unused one of the user
//
// A malformed key, an unknown user, an unserved city or a level of another city is refused with
// Code 0 and a Message (no "O_ID" for a refused order).
class PersonalBookingRoutes : public RouteGroup {
  public:
    using WebPort = std::function<int()>;

    PersonalBookingRoutes(ServiceState& state, WebPort webPort)
        : state_(state), trip_(state, Edition::Personal), webPort_(std::move(webPort)) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json orderTypes(const RequestParams& params);
    nlohmann::json levels(const RequestParams& params);
    nlohmann::json estimate(const RequestParams& params);
    nlohmann::json openOrder(const RequestParams& params);
    nlohmann::json newOrder(const RequestParams& params);

    // The id of the city of exactly that name.
    std::optional<long long> cityNamed(const std::string& name);
    // The new order's row from the posted dictionary; refuses what cannot be booked.
    nlohmann::json orderOf(const RequestParams& params, long long userId);
    // A coupon named by an order ("PVD_ID"; "" for none) must be an unused one of the user.
    void checkCoupon(const std::string& couponId, long long userId);

    ServiceState& state_;
    TripCheck trip_;
    WebPort webPort_;
};

}  // namespace service
