/*
 * Registers one delayed GET per edition and answers it by moving a new order to a driver. wait
 * first makes sure the order exists. Then, in a single update, it refuses a cancelled order and
 * asks OrderLifecycle to dispatch one that is still in the edition's new state. The updated row
 * supplies the driver card.
 */
#include "service/DispatchRoutes.h"

#include <ctime>
#include <string>

#include "service/ApiRouter.h"
#include "service/OrderLifecycle.h"
#include "service/OrderRow.h"
#include "service/OrderStates.h"
#include "service/Refusal.h"

namespace service {

namespace {

constexpr int kManualDispatch = 2;

}  // namespace

void DispatchRoutes::addTo(ApiRouter& router) {
    // The path prefix comes from the edition's keys, so each group registers under its own family.
    router.getAfterDelay(std::string(keys_.paths) + "GetOrderWaiting", EnvelopeForm::OperateResult,
                         delay_, [this](const RequestParams& params) { return wait(params); });
}

nlohmann::json DispatchRoutes::wait(const RequestParams& params) {
    OrderTable& orders = state_.orders(keys_.edition);
    long long id = params.integer("oId");
    // Refuses an unknown order.
    orders.byId(id);
    // Starts true, so an order already past the new state answers Code 1 with whatever driver keys
    // it holds.
    bool dispatched = true;
    nlohmann::json order = *orders.update(id, [&](nlohmann::json& row) {
        std::string state = OrderRow::text(row, "O_ORDERSTATUS");
        if (state == OrderStates::kCancelled) {
            // Thrown from inside the update, before this handler has changed any key of the row.
            throw Refusal("订单已取消");
        }
        if (state == keys_.newState) {
            // The current time is passed as the moment of dispatch.
            dispatched = OrderLifecycle(state_).dispatch(keys_, row, std::time(nullptr));
        }
    });
    if (!dispatched) {
        return Envelope::wrap(EnvelopeForm::OperateResult, kManualDispatch,
                              "附近暂无空闲司机，将为您转人工派单");
    }
    nlohmann::json answer =
        Envelope::wrap(EnvelopeForm::OperateResult, Envelope::kSuccess, "派单成功");
    answer["Br_Driver"] =
        RecordTable::pick(order, {"D_NAME", "V_PLATES", "VB_NAME", "D_MOBILE"}, "");
    return answer;
}

}  // namespace service
