/*
 * Handles the hook that moves an order. It picks the edition's keys from the "edition" text and
 * refuses an unknown order. It then runs the lifecycle move inside the table's update and answers
 * the updated detail.
 */
#include "service/OrderHookRoutes.h"

#include <ctime>

#include "service/ApiRouter.h"
#include "service/OrderFields.h"
#include "service/OrderLifecycle.h"
#include "service/Refusal.h"

namespace service {

namespace {

// Any edition text other than these two is refused before any table is touched.
const OrderKeys& keysOf(const std::string& edition) {
    if (edition == "enterprise") {
        return OrderKeys::enterprise();
    }
    if (edition == "personal") {
        return OrderKeys::personal();
    }
    throw Refusal("edition must be \"enterprise\" or \"personal\"");
}

}  // namespace

void OrderHookRoutes::addTo(ApiRouter& router) {
    router.hook("POST", "/_order/state",
                [this](const RequestParams& params) { return moveOrder(params); });
}

nlohmann::json OrderHookRoutes::moveOrder(const RequestParams& params) {
    const OrderKeys& keys = keysOf(params.text("edition"));
    OrderTable& orders = state_.orders(keys.edition);
    long long id = params.integer("oId");
    const std::string& target = params.text("state");
    // Refuses an unknown order.
    orders.byId(id);
    // One request time stamps every step the move makes, so all the states passed through carry
    // the same time.
    nlohmann::json order = *orders.update(id, [&](nlohmann::json& row) {
        OrderLifecycle(state_).moveTo(keys, row, target, std::time(nullptr));
    });
    nlohmann::json answer = Envelope::result(Envelope::kSuccess, "order moved");
    answer["order"] = OrderFields::detail(order);
    return answer;
}

}  // namespace service
