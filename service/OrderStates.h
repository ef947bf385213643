#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/OrderKeys.h"

namespace service {

// The states of an order, as the display texts that travel in "O_ORDERSTATUS" and that the app
// compares as exact text. An order goes along one road, from new to finished, unless it is
// cancelled on the way.
class OrderStates {
  public:
    static constexpr const char* kDeparted = "已出发";
    static constexpr const char* kArrived = "已抵达";
    static constexpr const char* kInService = "服务中";
    static constexpr const char* kServiceEnded = "服务结束";
    static constexpr const char* kFinished = "订单完成";
    static constexpr const char* kCancelled = "订单取消";

    // The road of the edition's orders: new, accepted, departed, arrived, in service, service
    // ended, finished.
    static std::vector<std::string> road(const OrderKeys& keys);
    // The place of `state` on the road, or nothing for a cancelled order or an unknown text.
    static std::optional<std::size_t> stepOf(const OrderKeys& keys, const std::string& state);
    // A finished or cancelled order belongs to the history list; any other to the current one.
    static bool isHistory(const std::string& state);
    // Whether the customer may still cancel: not once the service has begun.
    static bool isCancellable(const OrderKeys& keys, const std::string& state);
};

}  // namespace service
