#pragma once

#include <string>
#include <vector>

#include "booking/FeePanel.h"
#include "booking/ServiceCodes.h"

namespace booking {

// Where "B_ID" stands among the estimate's keys. The forms have always built the request in
// their own order; the order carries no meaning but keeps the forms' requests comparable.
enum class BusinessIdPlace { AfterCity, AfterDistance, Last };

// What tells one enterprise order form from another where they share their requests: the title,
// the service codes, the fee columns and how the level list is bracketed and refused.
struct OrderFormTraits {
    std::string title;
    ServiceCodes codes;
    std::vector<FeePanel::Column> feeColumns;
    // The own fleet books one of the company's vehicles: no vehicle levels, no fee panel, no
    // estimate, and nothing priced travels on to the reason step.
    bool pricesTheOrder = true;
    // The on-call and airport forms ask for their levels without an indicator.
    bool levelsBusy = false;
    // The alert of a failed level list: "提示"/"知道了", or "系统错误"/"确定" in some forms.
    std::string levelsFailureTitle = "提示";
    std::string levelsFailureButton = "知道了";
    // The toast of an empty level list.
    std::string noLevels = "当前城市未开通服务";
    // The toast of an estimate below 1, and the refusal of "下一步" without an estimate.
    std::string noBillingRule = "计费规则不存在";
    std::string noEstimate = "计费规则为空";
    BusinessIdPlace businessIdPlace = BusinessIdPlace::AfterCity;
    // When the session guard runs on its own: as the form loads, and as it hands the order over.
    // A form may also run it at moments of its own (`runSessionGuard`).
    bool guardsAtLoad = true;
    bool guardsAtHandOver = false;
    // The application-wide indicator brackets the open-order check in some forms.
    bool openOrderBusy = false;
    // How far the form scrolls below the screen's height, as its rows need.
    double extraScrollHeight = 100;
};

}  // namespace booking
