/*
 * Registers the order route groups: the five groups that take keys once with the enterprise keys
 * and once with the personal keys, then the coupon and hook groups once each, since they take no
 * keys.
 */
#include "service/OrderRoutes.h"

#include "service/CancellationRoutes.h"
#include "service/CouponOrderRoutes.h"
#include "service/DispatchRoutes.h"
#include "service/OrderDetailRoutes.h"
#include "service/OrderHookRoutes.h"
#include "service/OrderListRoutes.h"
#include "service/RatingRoutes.h"

namespace service {

void OrderRoutes::addGroups(std::vector<std::unique_ptr<RouteGroup>>& groups, ServiceState& state,
                            std::chrono::milliseconds dispatchDelay) {
    // Each group keeps a reference to its keys, so the key objects passed here must outlive the
    // groups.
    for (const OrderKeys* keys : {&OrderKeys::enterprise(), &OrderKeys::personal()}) {
        groups.push_back(std::make_unique<OrderListRoutes>(state, *keys));
        groups.push_back(std::make_unique<OrderDetailRoutes>(state, *keys));
        // Only the dispatch groups of the two editions receive the dispatch delay.
        groups.push_back(std::make_unique<DispatchRoutes>(state, *keys, dispatchDelay));
        groups.push_back(std::make_unique<CancellationRoutes>(state, *keys));
        groups.push_back(std::make_unique<RatingRoutes>(state, *keys));
    }
    groups.push_back(std::make_unique<CouponOrderRoutes>(state));
    groups.push_back(std::make_unique<OrderHookRoutes>(state));
}

}  // namespace service
