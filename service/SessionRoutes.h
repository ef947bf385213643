#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The paths that both editions share around a session: the version check before login, the
// single-device session check and the enterprise logout.
//
//   GET Order/CheckVersion    appType, terminalType, version -> {"result", "url"}
//   GET Customer/WhetherQuit  lrid -> operateResult Code 1 valid, 2 taken over by another device
//   GET Driver/Logout         no parameters -> Code 1 (the app does not read the answer)
class SessionRoutes : public RouteGroup {
  public:
    // "result" of the version check.
    static constexpr int kVersionCurrent = 1;
    static constexpr int kUpdateAdvised = 2;
    static constexpr int kUpdateRequired = 3;
    // "Code" of the session check for a login record that another login has taken over.
    static constexpr int kTakenOver = 2;

    explicit SessionRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json checkVersion(const RequestParams& params);
    nlohmann::json whetherQuit(const RequestParams& params);

    ServiceState& state_;
};

}  // namespace service
