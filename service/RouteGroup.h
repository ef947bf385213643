#pragma once

namespace service {

class ApiRouter;

// A family of API paths: one class per group (the accounts of an edition, registration, a later
// subsystem's orders...), each adding its paths to the router. The service owns the groups for
// as long as it serves, so handlers may capture `this`.
class RouteGroup {
  public:
    virtual ~RouteGroup() = default;
    virtual void addTo(ApiRouter& router) = 0;
};

}  // namespace service
