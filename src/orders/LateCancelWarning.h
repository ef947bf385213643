#pragma once

#include <optional>
#include <string>

#include "foundation/Date.h"

namespace orders {

// The rule for cancelling shortly before the booked time: some states of an order carry a fixed
// fee (50 yuan, or 15 for the one-hour package) when it is cancelled between one minute and one
// hour before the booked time, and the customer is warned before cancelling. The type and the
// state are compared as the service's display texts.
class LateCancelWarning {
  public:
    LateCancelWarning() = delete;

    // The fee in yuan that the order's type and state carry; none when the state carries none.
    static std::optional<int> fee(const std::string& serviceType, const std::string& orderStatus);
    // Whole minutes from `now` until the booked time ("yyyy-MM-dd HH:mm" in the device's time
    // zone), truncated toward zero; negative when it has passed, and 0 for a text that is not
    // such a time.
    static long minutesAhead(const std::string& bookedTime, foundation::Date now);
    // The warning to show before cancelling now, or none when the cancellation goes at once.
    // Choosing reason 4 (the service could not provide the car) promises the fee back.
    static std::optional<std::string> message(const std::string& serviceType,
                                              const std::string& orderStatus,
                                              const std::string& bookedTime, bool reasonFour,
                                              foundation::Date now);
};

}  // namespace orders
