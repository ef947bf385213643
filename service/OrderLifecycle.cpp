/*
 * Moves orders along their edition's road of states. advance takes one step, moveTo repeats it up
 * to a target state, and advanceDue steps every order whose current state has lasted long enough.
 * cancel ends an order, with a late fee when one applies. Each step writes the order row in place
 * through OrderRow::setState with the given time. A driver is found through Dispatcher, first one
 * nearby and then any, and finishing settles the fare through TripFare.
 */
#include "service/OrderLifecycle.h"

#include "service/Dispatcher.h"
#include "service/LateCancelFee.h"
#include "service/LocalTime.h"
#include "service/Money.h"
#include "service/OrderRow.h"
#include "service/OrderStates.h"
#include "service/Refusal.h"
#include "service/TripFare.h"

namespace service {

bool OrderLifecycle::dispatch(const OrderKeys& keys, nlohmann::json& order, std::time_t now) {
    auto crew = Dispatcher(state_).driverFor(order);
    if (!crew) {
        return false;
    }
    assignDriver(keys, order, *crew, now);
    return true;
}

void OrderLifecycle::moveTo(const OrderKeys& keys, nlohmann::json& order, const std::string& target,
                            std::time_t now) {
    std::string state = OrderRow::text(order, "O_ORDERSTATUS");
    // Cancelling is checked apart from the road: isCancellable decides which states allow it, not
    // the position on the road.
    if (target == OrderStates::kCancelled) {
        if (!OrderStates::isCancellable(keys, state)) {
            throw Refusal("订单状态为" + state + "，无法取消");
        }
        cancel(order, "", "", now);
        return;
    }
    auto from = OrderStates::stepOf(keys, state);
    auto to = OrderStates::stepOf(keys, target);
    if (!to) {
        throw Refusal("不是该类订单的状态：" + target);
    }
    // Moving to the current state runs no steps. A state that is not on the road has no step, so
    // the order is refused.
    if (!from || *from > *to) {
        throw Refusal("订单状态为" + state + "，不能改为" + target);
    }
    // Each step goes through advance, so a jump across three steps calls advance three times with
    // the same time. Every state in between fills its fields as real progress would.
    for (std::size_t step = *from; step < *to; ++step) {
        advance(keys, order, now);
    }
}

void OrderLifecycle::cancel(nlohmann::json& order, const std::string& reason,
                            const std::string& remark, std::time_t now) {
    // The fee is computed before setState, because LateCancelFee is given the state the order was
    // in. When there is no fee, both the fee and the amount become "".
    auto fee = LateCancelFee::of(OrderRow::text(order, "O_SERVICETYPE"),
                                 OrderRow::text(order, "O_ORDERSTATUS"),
                                 OrderRow::text(order, "O_BOOKEDTIME"), now);
    std::string feeText = fee ? Money::text(*fee) : "";
    OrderRow::setState(order, OrderStates::kCancelled, now);
    order["O_CANCELTIME"] = LocalTime::format(now);
    order["O_CANCELFEE"] = feeText;
    // A cancelled order's amount is what the cancellation cost.
    order["O_AMOUNT"] = feeText;
    order["cancelItem"] = reason;
    order["cancelRemark"] = remark;
}

void OrderLifecycle::advanceDue(std::time_t now, long long stepSeconds) {
    for (const OrderKeys* keys : {&OrderKeys::enterprise(), &OrderKeys::personal()}) {
        OrderTable& orders = state_.orders(keys->edition);
        for (const auto& order : orders.all()) {
            if (isDue(*keys, order, now, stepSeconds)) {
                orders.update(order["O_ID"].get<long long>(),
                              [&](nlohmann::json& row) { advance(*keys, row, now); });
            }
        }
    }
}

bool OrderLifecycle::isDue(const OrderKeys& keys, const nlohmann::json& order, std::time_t now,
                           long long stepSeconds) {
    const nlohmann::json since = RecordTable::valueOr(order, OrderRow::kStateSince, nullptr);
    auto step = OrderStates::stepOf(keys, OrderRow::text(order, "O_ORDERSTATUS"));
    // An order is due only when its since-time is an integer, its state is on the road but not the
    // last one, and enough time has passed. With stepSeconds 30, an order that entered its state
    // at t=100 is due from t=130.
    return since.is_number_integer() && step && *step + 1 < OrderStates::road(keys).size() &&
           now - since.get<long long>() >= stepSeconds;
}

void OrderLifecycle::advance(const OrderKeys& keys, nlohmann::json& order, std::time_t now) {
    std::string state = OrderRow::text(order, "O_ORDERSTATUS");
    // The branches cover the states up to service ended. Any other state leaves the order
    // unchanged.
    if (state == keys.newState) {
        if (!dispatch(keys, order, now)) {
            // The customer service dispatches by hand what no driver nearby took.
            auto crew = Dispatcher(state_).anyDriverFor(order);
            if (!crew) {
                // No vehicle was assigned by this point, so the refusal leaves the order in its
                // new state.
                throw Refusal("没有可派的车辆");
            }
            assignDriver(keys, order, *crew, now);
        }
    } else if (state == keys.acceptedState) {
        OrderRow::setState(order, OrderStates::kDeparted, now);
    } else if (state == OrderStates::kDeparted) {
        OrderRow::setState(order, OrderStates::kArrived, now);
    } else if (state == OrderStates::kArrived) {
        OrderRow::setState(order, OrderStates::kInService, now);
        // Only the step into service stamps a start time. The end times and addresses are written
        // by finish.
        order["O_STARTTIME"] = LocalTime::format(now);
    } else if (state == OrderStates::kInService) {
        OrderRow::setState(order, OrderStates::kServiceEnded, now);
    } else if (state == OrderStates::kServiceEnded) {
        finish(keys, order, now);
    }
}

void OrderLifecycle::assignDriver(const OrderKeys& keys, nlohmann::json& order,
                                  const nlohmann::json& vehicle, std::time_t now) {
    for (const char* key : {"D_NAME", "D_MOBILE", "V_PLATES", "VB_NAME"}) {
        // The vehicle record supplies the driver and vehicle keys, each copied as text.
        order[key] = OrderRow::text(vehicle, key);
    }
    OrderRow::setState(order, keys.acceptedState, now);
}

void OrderLifecycle::finish(const OrderKeys& keys, nlohmann::json& order, std::time_t now) {
    // TripFare settles the fare first. Then one formatted time becomes both the end time and the
    // completion time.
    TripFare(state_).settle(order);
    std::string time = LocalTime::format(now);
    order["O_ENDTIME"] = time;
    order["O_COMPLETETIME"] = time;
    // The actual start and end addresses are taken from the booked and order addresses.
    order["O_STARTADDRESS"] = OrderRow::text(order, "O_BOOKINGADDRESS");
    order["O_ENDADDRESS"] = OrderRow::text(order, "O_ORDERADDRESS");
    order["O_SCORE"] = "0";
    order["O_FACEVALUE"] = "";
    order["O_CANCELFEE"] = "";
    // A personal order waits for a coupon until its customer settles it; an enterprise order is
    // settled with the company.
    order["O_ISSHOWCOUPON"] = keys.edition == Edition::Personal ? "0" : "1";
    OrderRow::setState(order, OrderStates::kFinished, now);
}

}  // namespace service
