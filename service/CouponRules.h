#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace service {

// What a kind of coupon states beyond its minimum amount, from the demo table "couponRules":
// rows {PV_ID (the kind), "weekdays" (days of use, 0 Sunday to 6 Saturday), "serviceTypes" (the
// O_SERVICETYPE texts of the orders it applies to)}; a kind without a row, or a row without one
// of the two, is not limited by it. The day of use is the order's booked day.
class CouponRules {
  public:
    explicit CouponRules(const nlohmann::json& rows) : rows_(rows) {}

    // Why the coupon does not apply to the order ("该优惠券限周六、周日用车使用", from the coupon's
    // own PV_INSTRUCTIONS); none when it does.
    std::optional<std::string> refusal(const nlohmann::json& coupon,
                                       const nlohmann::json& order) const;

  private:
    const nlohmann::json* rulesOf(const nlohmann::json& coupon) const;

    const nlohmann::json& rows_;
};

}  // namespace service
