#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestLog.h"
#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// What tests and demos may do to the service beyond the app's own paths, under "/_" on the API
// port (never written to the request log):
//
//   GET  /_log           the request log, a JSON array of {server, method, path, params}
//   POST /_log/clear     empties the request log
//   POST /_takeover      lrid: marks the login record as taken over by another device, so the
//                        session check answers Code 2 for it
//   GET  /_sms           phone: {"phone", "code"}, the last SMS code sent to the phone
//   POST /_reset         back to the demo data: tables, login records, codes, avatars and log
class TestHookRoutes : public RouteGroup {
  public:
    TestHookRoutes(ServiceState& state, RequestLog& log) : state_(state), log_(log) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json takeOver(const RequestParams& params);
    nlohmann::json lastSmsCode(const RequestParams& params);
    nlohmann::json reset();

    ServiceState& state_;
    RequestLog& log_;
};

}  // namespace service
