#pragma once

#include <optional>
#include <string>

#include "booking/FormCheck.h"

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
    // What the form waits for before it prices and posts.
    enum class Gate {
        // A level of its current city: the estimate waits for one, and "提交" refuses without
        // one (the toast `noLevels`), so that no order goes out with another city's level.
        CityLevel,
        // The city's answer, for a package priced per city: the estimate goes out even for a
        // city without levels (with no level), whose fees then show zeros, and the order goes
        // out only with a priced estimate (else the toast `noLevels`, after the open-order
        // check).
        PricedCity,
    };
    Gate gate = Gate::CityLevel;
    // How the service's refusal of the order is told: a toast, or the alert "提示"/"确定".
    booking::FormCheck::Notice orderRefusal = booking::FormCheck::Notice::Toast;
};

}  // namespace booking_personal
