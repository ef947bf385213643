#pragma once

#include <string>
#include <vector>

#include "booking_enterprise/FeePanel.h"
#include "booking_enterprise/ServiceCodes.h"

namespace booking_enterprise {

// What tells one enterprise order form from another where they share their requests: the title,
// the service codes, the fee columns and how the level list is bracketed and refused.
struct OrderFormTraits {
    std::string title;
    ServiceCodes codes;
    std::vector<FeePanel::Column> feeColumns;
    // The on-call and airport forms ask for their levels without an indicator.
    bool levelsBusy = false;
    // The alert of a failed level list: "提示"/"知道了", or "系统错误"/"确定" in some forms.
    std::string levelsFailureTitle = "提示";
    std::string levelsFailureButton = "知道了";
    // The toast of an estimate below 1, and the refusal of "下一步" without an estimate.
    std::string noBillingRule = "计费规则不存在";
    std::string noEstimate = "计费规则为空";
};

}  // namespace booking_enterprise
