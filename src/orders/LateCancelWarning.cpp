/*
 * Decides whether cancelling an order now costs a fee, and builds the warning to show. `fee` picks
 * the amount from the order's type and state. `minutesAhead` measures the time left until the
 * booked time. `message` warns only when both give a charge and the minutes fall inside the warned
 * window.
 */
#include "orders/LateCancelWarning.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "foundation/DateFormatter.h"

namespace orders {

namespace {

constexpr int kFee = 50;
constexpr int kOneHourPackageFee = 15;
constexpr long kFirstWarnedMinute = 1;
constexpr long kLastWarnedMinute = 59;

// Exact, case-sensitive comparison with each listed value in turn; an empty list answers false.
bool isOneOf(const std::string& text, std::initializer_list<std::string_view> values) {
    for (auto value : values) {
        if (text == value) {
            return true;
        }
    }
    return false;
}

// Transfers and fixed-price orders are dispatched close to their time, so their fee starts only
// once the driver is on the way; other orders carry it as soon as a driver has accepted.
bool isTransferOrFixedPrice(const std::string& serviceType) {
    return isOneOf(serviceType, {"接机订单", "送机订单", "接站订单", "送站订单", "1口价订单"});
}

bool isDriverOnTheWay(const std::string& orderStatus) {
    return isOneOf(orderStatus, {"已出发", "已抵达"});
}

}  // namespace

std::optional<int> LateCancelWarning::fee(const std::string& serviceType,
                                          const std::string& orderStatus) {
    // For a transfer, an order in "已接订单" gets no fee here, although the general rule below would
    // charge 50 for it.
    if (isTransferOrFixedPrice(serviceType)) {
        return isDriverOnTheWay(orderStatus) ? std::optional<int>(kFee) : std::nullopt;
    }
    // The one-hour package checks the same on-the-way states but charges the smaller package fee.
    if (serviceType == "1小时30公里") {
        return isDriverOnTheWay(orderStatus) ? std::optional<int>(kOneHourPackageFee)
                                             : std::nullopt;
    }
    // Every other type charges the full fee once a driver has accepted or is on the way.
    if (isDriverOnTheWay(orderStatus) || orderStatus == "已接订单") {
        return kFee;
    }
    return std::nullopt;
}

long LateCancelWarning::minutesAhead(const std::string& bookedTime, foundation::Date now) {
    auto booked = foundation::DateFormatter("yyyy-MM-dd HH:mm").parse(bookedTime);
    // An unparsable text gives 0, which lies below the first warned minute, so `message` stays
    // silent for it.
    if (!booked) {
        return 0;
    }
    // Example: 30.5 minutes ahead is 1830 seconds, 30.5 minutes, truncated to 30; 90 seconds past
    // is -1.5, truncated to -1.
    return static_cast<long>(std::trunc(booked->secondsSince(now) / 60));
}

std::optional<std::string> LateCancelWarning::message(const std::string& serviceType,
                                                      const std::string& orderStatus,
                                                      const std::string& bookedTime,
                                                      bool reasonFour, foundation::Date now) {
    auto charge = fee(serviceType, orderStatus);
    long minutes = minutesAhead(bookedTime, now);
    // Both ends count: minutes 1 to 59 warn. Minute 0 covers less than a full minute left, a time
    // under a minute past, or an unparsable time, and it gets no warning, as does 60 or more.
    if (!charge || minutes < kFirstWarnedMinute || minutes > kLastWarnedMinute) {
        return std::nullopt;
    }
    auto yuan = std::to_string(*charge);
    // Reason four replaces the fee warning with the promise, using the same amount.
    if (reasonFour) {
        return "客服确认订单取消原因属实后，将不扣除" + yuan + "元取消订单成本费用。";
    }
    return "用车前1小时内取消当前订单需扣除" + yuan + "元成本费用，请确认是否取消？";
}

}  // namespace orders
