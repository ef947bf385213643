#include "service/LateCancelFee.h"

#include <set>

#include "service/LocalTime.h"
#include "service/OrderStates.h"

namespace service {

namespace {

constexpr long long kTransferFee = 5000;
constexpr long long kHourPackageFee = 1500;
constexpr long long kStandardFee = 5000;
// The fee applies from one minute to one hour ahead of the booked time, as the app counts
// whole minutes ahead from 1 to 59.
constexpr std::time_t kEarliestSeconds = 60;
constexpr std::time_t kLatestSeconds = 3600;

const std::set<std::string> kTransferTypes = {"接机订单", "送机订单", "接站订单", "送站订单",
                                              "1口价订单"};
const std::string kHourPackage = "1小时30公里";
// The personal accepted state; the enterprise one ("待出行") never costs a fee.
const std::string kAccepted = "已接订单";

bool onTheWay(const std::string& state) {
    return state == OrderStates::kDeparted || state == OrderStates::kArrived;
}

}  // namespace

std::optional<long long> LateCancelFee::of(const std::string& serviceType, const std::string& state,
                                           const std::string& bookedTime, std::time_t now) {
    auto booked = LocalTime::parse(bookedTime);
    if (!booked || *booked - now < kEarliestSeconds || *booked - now >= kLatestSeconds) {
        return std::nullopt;
    }
    if (kTransferTypes.count(serviceType) != 0) {
        return onTheWay(state) ? std::optional<long long>(kTransferFee) : std::nullopt;
    }
    if (serviceType == kHourPackage) {
        return onTheWay(state) ? std::optional<long long>(kHourPackageFee) : std::nullopt;
    }
    return onTheWay(state) || state == kAccepted ? std::optional<long long>(kStandardFee)
                                                 : std::nullopt;
}

}  // namespace service
