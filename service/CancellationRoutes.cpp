#include "service/CancellationRoutes.h"

#include <ctime>
#include <string>

#include "service/ApiRouter.h"
#include "service/OrderLifecycle.h"
#include "service/OrderRow.h"
#include "service/OrderStates.h"
#include "service/Refusal.h"

namespace service {

namespace {

constexpr long long kHighestReason = 4;

// Why the order cannot be cancelled any more.
std::string refusalFor(const std::string& state) {
    if (state == OrderStates::kCancelled) {
        return "订单已取消，不能重复取消";
    }
    if (state == OrderStates::kFinished) {
        return "订单已完成，无法取消";
    }
    return "服务正在进行中，无法取消";
}

}  // namespace

void CancellationRoutes::addTo(ApiRouter& router) {
    router.get(std::string(keys_.paths) + "OrderCancel", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return cancel(params); });
}

nlohmann::json CancellationRoutes::cancel(const RequestParams& params) {
    long long id = params.integer(keys_.orderParam);
    // Every key is checked before the order is looked at, so a refused request changes nothing.
    std::string reason = params.optionalText("cancelItem").value_or("");
    if (!reason.empty()) {
        params.integerInRange("cancelItem", 1, kHighestReason);
    }
    std::string remark = params.optionalText("cancelRemark").value_or("");
    // The check and the change are one step, so of two cancellations only one succeeds.
    auto cancelled = state_.orders(keys_.edition).update(id, [&](nlohmann::json& order) {
        std::string state = OrderRow::text(order, "O_ORDERSTATUS");
        if (!OrderStates::isCancellable(keys_, state)) {
            throw Refusal(refusalFor(state), kNotCancellable);
        }
        OrderLifecycle::cancel(order, reason, remark, std::time(nullptr));
    });
    if (!cancelled) {
        throw Refusal("订单不存在", kUnknownOrder);
    }
    return Envelope::result(Envelope::kSuccess, "取消成功");
}

}  // namespace service
