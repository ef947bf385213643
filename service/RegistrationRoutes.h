#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Registration and password recovery of personal users, with their SMS codes. A code request
// answers the code itself as "Code" (six digits, so always above 10); a refusal answers Code 0.
// The device compares the code; registration and reset do not send it back.
//
//   GET  PersonalUser/IdentifyingCode        phone (not yet registered) -> Code = the code
//   GET  PersonalUser/BackPassCode           phone (registered) -> Code = the code
//   POST PersonalUser/Register               PU_PHONE, PU_PASSWORD (plain text) -> Code, Message
//   GET  PersonalUser/PassWordUpdatePassword phone, newpassword (plain text) -> Code, Message
class RegistrationRoutes : public RouteGroup {
  public:
    explicit RegistrationRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    enum class Purpose { Registration, Recovery };

    nlohmann::json sendCode(const RequestParams& params, Purpose purpose);
    nlohmann::json registerUser(const RequestParams& params);
    nlohmann::json resetPassword(const RequestParams& params);

    ServiceState& state_;
};

}  // namespace service
