#pragma once

#include <optional>
#include <string>

namespace booking_personal {

// What tells one personal order form from another beyond what every order form has.
struct PersonalFormTraits {
    // "选择车型级别" above the level pager.
    bool levelCaption = true;
    // The toast of an estimate whose total is below 0, the service's "no billing rule"; none
    // shows nothing.
    std::optional<std::string> negativeEstimate{};
    // The key of the coupon flag, always "0" as no coupon is chosen on a form.
    std::string couponFlagKey = "PO_WHETHERFREEVOLUME";
    // The log line's label before the posted order; the order is not logged without one.
    std::string orderLog = "随叫随到下单  ＝ ";
    // Debug lines of the estimate's request and of the order's answer, "%@" standing for the
    // JSON; nothing is logged without one.
    std::string estimateLog{};
    std::string answerLog{};
    // "提交" refuses while the form holds no level of its current city (the toast `noLevels`),
    // so that no order goes out with another city's level; the one-hour form has its own gate.
    bool refusesWithoutLevel = true;
};

}  // namespace booking_personal
