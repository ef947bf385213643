#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// Every group of order paths of both editions (lists, detail, dispatch wait, cancellation,
// rating, coupons on orders) and the order test hooks, for the service to add in one place.
class OrderRoutes {
  public:
    static void addGroups(std::vector<std::unique_ptr<RouteGroup>>& groups, ServiceState& state,
                          std::chrono::milliseconds dispatchDelay);
};

}  // namespace service
