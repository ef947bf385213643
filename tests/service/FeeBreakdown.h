#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace servicetest {

// A finished order's fees as the fee screens show them: the cards of its service type decide
// which money keys are shown, and what the shown fees charge less the coupon is the order's total.
//   - 随叫随到, 预约用车, 托管订单: base, mileage, time, tolls, parking, lodging, the night fee,
//   and
//     the long-distance fee (随叫随到) or the empty-return fee (the other two);
//   - 1小时30公里 and the four transfers: base, mileage, time, tolls, parking;
//   - 一口价: the agreed price and lodging, meals and other costs, each added unless its flag says
//     it is included in the price.
class FeeBreakdown {
  public:
    explicit FeeBreakdown(const nlohmann::json& order);

    // The cents that the shown fees charge, before the coupon.
    long long fareCents() const { return fare_; }
    // The fare less the coupon's face value, as the total should read.
    long long totalCents() const { return total_; }
    // Money keys that no card of the order's type shows, yet that hold more than 0.00, and keys
    // whose text is not money with exactly two decimals.
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    long long cents(const nlohmann::json& order, const std::string& key);

    long long fare_ = 0;
    long long total_ = 0;
    std::vector<std::string> problems_;
};

}  // namespace servicetest
