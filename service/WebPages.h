#pragma once

#include <string>

#include <httplib.h>

#include "service/MapPackages.h"
#include "service/RequestLog.h"
#include "service/RequestParams.h"
#include "service/ServiceState.h"
#include "service/VehiclePictures.h"

namespace service {

// The service's web server (port 8093 by default), whose pages the app shows in web views:
//
//   GET BillingRule/BillingRule/?id=ID&usePlatFormType=1|2     the billing rules of the vehicle
//                                                              levels of a city: 1 enterprise,
//                                                              ID an enterprise customer
//                                                              ("C_ID", the rules of its city);
//                                                              2 personal, ID a city ("CT_ID")
//   GET RechargeAgreement.html                                 the recharge agreement
//   GET Images/VehicleLevel/N.png                              a vehicle level's picture
//   GET map/packages/...                                       offline map packages (MapPackages)
//
// Requests are written to the request log as server "web". A page that cannot be shown answers
// an HTML page that says why, with an HTTP error status.
class WebPages {
  public:
    WebPages(httplib::Server& server, ServiceState& state, RequestLog& log,
             MapPackages& mapPackages);
    WebPages(const WebPages&) = delete;
    WebPages& operator=(const WebPages&) = delete;

  private:
    void receive(const httplib::Request& request, httplib::Response& response);
    void billingRule(const RequestParams& params, httplib::Response& response);
    std::string levelRows(const nlohmann::json& cityId);
    static std::string levelTable(const std::string& rows);
    // The city of an enterprise customer and the page's line naming its business; false for an
    // unknown customer.
    bool customerCity(long long customerId, nlohmann::json& cityId, std::string& line);

    static void sendPage(httplib::Response& response, int status, const std::string& title,
                         const std::string& body);
    static std::string escaped(const std::string& text);

    ServiceState& state_;
    RequestLog& log_;
    MapPackages& mapPackages_;
    VehiclePictures vehiclePictures_;
};

}  // namespace service
