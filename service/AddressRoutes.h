#pragma once

#include <nlohmann/json.hpp>

#include "service/Edition.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The common addresses of both editions (tables "addresses" and "personalAddresses").
//
//   GET  Order/GetAddressList          cId (customer), CtId (city) -> {"aaData": [{OUA_ID,
//                                      OUA_BOOKINGADDRESS, OUA_BOOKINGLAT, OUA_BOOKINGLONG,
//                                      CT_ID}]}, the customer's addresses in that city; no "city"
//                                      key, so a picked common address hands back no city
//   GET  PersonalOrder/GetAddressList  puid -> bare array of the same keys and
//                                      OUA_DETAILEDADDRESS
//   POST Order/AddOftenuseAddress      enterprise: C_ID, CT_ID, OUA_BOOKINGADDRESS,
//                                      OUA_BOOKINGLONG, OUA_BOOKINGLAT; personal (told apart by
//                                      "PU_ID"): PU_ID, OUA_BOOKINGADDRESS, OUA_BOOKINGLONG,
//                                      OUA_BOOKINGLAT, OUA_DETAILEDADDRESS, ON_PLATFORM (2)
//                                      -> Code 1, Message; the address is listed last
//   GET  Order/DeleteAddress           oua_id -> Code 2 "删除成功" (the app's success code)
//   GET  PersonalOrder/DeleteAddress   oua_id -> likewise
//
// Lists keep the table's order. An unknown owner, a malformed key or an unknown address id is
// refused with Code 0 and a Message; deletes carry only the id, so they cannot check the owner.
class AddressRoutes : public RouteGroup {
  public:
    // The "Code" with which the delete paths report a removed record.
    static constexpr int kDeleted = 2;

    explicit AddressRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json enterpriseList(const RequestParams& params);
    nlohmann::json personalList(const RequestParams& params);
    nlohmann::json add(const RequestParams& params);
    nlohmann::json addEnterprise(const RequestParams& params);
    nlohmann::json addPersonal(const RequestParams& params);
    nlohmann::json remove(Edition edition, const RequestParams& params);

    // The place part of a new address: its text and coordinates, checked.
    static nlohmann::json placeOf(const RequestParams& params);

    ServiceState& state_;
};

}  // namespace service
