#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace service {

// The fixed fee for cancelling an order late: within the hour before the booked time, once the
// driver is on the way. The app warns of exactly this fee before it sends the cancellation, so
// the charge and the warning agree.
class LateCancelFee {
  public:
    // The fee in cents for cancelling an order of that service type and state, booked at
    // `bookedTime` ("yyyy-MM-dd HH:mm"), at `now`; nothing when the cancellation is free.
    static std::optional<long long> of(const std::string& serviceType, const std::string& state,
                                       const std::string& bookedTime, std::time_t now);
};

}  // namespace service
