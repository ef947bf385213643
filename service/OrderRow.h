#pragma once

#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// What the order paths read and write on one order row beyond the server's keys: the stand-in's
// own lower-case keys (never part of an answer) and the texts that every key of a row holds.
class OrderRow {
  public:
    // The fare of a finished personal order before any coupon, and the coupon used on it.
    static constexpr const char* kFareBeforeCoupon = "fareBeforeCoupon";
    static constexpr const char* kCouponId = "couponId";
    // When the order entered its state (seconds since the epoch). Orders posted while the service
    // runs carry it from the start, and only orders that carry it move on by themselves.
    static constexpr const char* kStateSince = "stateSince";
    // Demo rows give some times in minutes from the service's start: {"O_BOOKEDTIME": 30}.
    static constexpr const char* kMinutesFromStart = "minutesFromStart";

    // A key of the row as text; "" when absent or not a text.
    static std::string text(const nlohmann::json& row, const char* key);
    // Moves the order to `state` and notes when, so that the demo's progress can time it.
    static void setState(nlohmann::json& order, const std::string& state, std::time_t now);
    // Writes the times that demo rows give relative to `now` ("yyyy-MM-dd HH:mm").
    static void settleDemoTimes(nlohmann::json& rows, std::time_t now);
};

}  // namespace service
