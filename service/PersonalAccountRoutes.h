#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The personal user's account paths.
//
//   POST PersonalUser/LoginNew            Mobile, Password (MD5) and five device keys
//                                         -> PERSONALUSER {Code, Message, the user, lrId}
//   POST PersonalUser/UpdatePassword      puid, password, newpassword (MD5) -> Code, Message
//   GET  PersonalUser/UserInfo            puid -> PU_NAME, PU_PHONE, PU_AGEGROUP, PU_MAILBOX,
//                                         PU_PHOTO, PU_SEX
//   POST PersonalUser/UpdatePersonalUser  PU_ID, FileData (ignored), PU_NAME, PU_SEX (0 to 2),
//                                         PU_MAILBOX, PU_AGEGROUP (1 to 6, or empty to
//                                         keep the stored one) -> Code, Message
//   POST PersonalUser/SaveFile            FileData (Base64 JPEG), PU_ID -> Code, Message
//   POST PersonalUser/SignOut             lrId -> Code, Message
class PersonalAccountRoutes : public RouteGroup {
  public:
    explicit PersonalAccountRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json login(const RequestParams& params);
    nlohmann::json updatePassword(const RequestParams& params);
    nlohmann::json userInfo(const RequestParams& params);
    nlohmann::json updateProfile(const RequestParams& params);
    nlohmann::json saveFile(const RequestParams& params);
    nlohmann::json signOut(const RequestParams& params);

    ServiceState& state_;
};

}  // namespace service
