#pragma once

#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "service/OrderKeys.h"
#include "service/ServiceState.h"

namespace service {

// What happens to an order on its road: a driver accepts it, departs, arrives, serves, ends the
// service, and the order finishes with its fare; or the customer cancels it on the way. Each step
// writes what the app shows of it (the driver and vehicle, the start time, the fare, the
// cancellation time and fee). The dispatch wait, the cancellation, the test hooks and the demo's
// progress all move orders through here.
class OrderLifecycle {
  public:
    explicit OrderLifecycle(ServiceState& state) : state_(state) {}

    // A new order is accepted by the nearest free driver within reach; answers false, changing
    // nothing, when there is none.
    bool dispatch(const OrderKeys& keys, nlohmann::json& order, std::time_t now);
    // Moves the order along its road up to `target` (any later state, or "订单取消" from a state
    // that may still be cancelled). Refuses a state that is not on the road, one the order has
    // passed, and the cancellation of an order in service. A step that needs a driver takes the
    // nearest free one, however far.
    void moveTo(const OrderKeys& keys, nlohmann::json& order, const std::string& target,
                std::time_t now);
    // Cancels the order: the state, the time, the reasons and the late-cancellation fee (also its
    // amount), as the app warned of it.
    static void cancel(nlohmann::json& order, const std::string& reason, const std::string& remark,
                       std::time_t now);
    // Moves each order posted while the service runs one step on when it has been `stepSeconds`
    // in its state, so that a demo shows an order progress by itself.
    void advanceDue(std::time_t now, long long stepSeconds);

  private:
    // Whether an order posted while the service runs has spent its step in its state.
    static bool isDue(const OrderKeys& keys, const nlohmann::json& order, std::time_t now,
                      long long stepSeconds);
    // The step after the order's state, made at `now`.
    void advance(const OrderKeys& keys, nlohmann::json& order, std::time_t now);
    void assignDriver(const OrderKeys& keys, nlohmann::json& order, const nlohmann::json& vehicle,
                      std::time_t now);
    void finish(const OrderKeys& keys, nlohmann::json& order, std::time_t now);

    ServiceState& state_;
};

}  // namespace service
