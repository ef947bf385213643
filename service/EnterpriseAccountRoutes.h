#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The enterprise customer's account paths.
//
//   POST Customer/LoginNew                Mobile, Password (MD5) and five device keys
//                                         -> operateResult, Br_Customer
//   POST Customer/UpdatePassword          cId, password, newpassword (MD5) -> Code, Message
//   GET  Customer/UserInfo                cId -> C_NAME, C_MOBILE, C_EMAIL, B_SHORTNAME, BD_NAME,
//                                         C_PHOTO
//   POST Customer/SaveFile                FileData (Base64 JPEG), C_ID -> Code, Message
//   GET  Customer/GetOrderStatisticById   cid -> VH_COUNT, VHM_COUNT, VH_AMOUNT, VHM_AMOUNT,
//                                         VH_CancelCount, VHM_CancelCount
class EnterpriseAccountRoutes : public RouteGroup {
  public:
    explicit EnterpriseAccountRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json login(const RequestParams& params);
    nlohmann::json updatePassword(const RequestParams& params);
    nlohmann::json userInfo(const RequestParams& params);
    nlohmann::json saveFile(const RequestParams& params);
    nlohmann::json statistics(const RequestParams& params);

    // The "Br_Customer" record of a login answer.
    nlohmann::json brCustomer(const nlohmann::json& customer, long long loginRecordId);
    // The customer's department record, or null when the customer belongs to none.
    nlohmann::json department(const nlohmann::json& customer);
    nlohmann::json business(const nlohmann::json& customer);

    ServiceState& state_;
};

}  // namespace service
