/*
 * Sets up the reservation form with the reservation codes, the empty-return fee columns and
 * reservation booking time. The same "该城市未开通服务" text covers missing levels, rule and estimate, and
 * a failed level request shows "系统错误" with "确定". Its one override puts the session guard in front
 * of each picked time.
 */
#include "booking_enterprise/SubcribViewController.h"

namespace booking_enterprise {

std::shared_ptr<SubcribViewController> SubcribViewController::create() {
    return make<SubcribViewController>();
}

SubcribViewController::SubcribViewController()
    : LocatedPickUpForm({.title = "预约用车",
                         .codes = booking::ServiceCodes::reservation(),
                         .feeColumns = booking::FeeColumns::withEmptyReturnColumns(),
                         .levelsBusy = true,
                         .levelsFailureTitle = "系统错误",
                         .levelsFailureButton = "确定",
                         .noLevels = "该城市未开通服务",
                         .noBillingRule = "该城市未开通服务",
                         .noEstimate = "该城市未开通服务",
                         .bookingTime = booking::BookingTime::Reservation},
                        {.businessIdPlace = BusinessIdPlace::AfterDistance,
                         .guardsAtLoad = false,
                         .guardsAtHandOver = true}) {}

void SubcribViewController::timePicked(const std::string& time) {
    // The guard runs first, then the value goes to `LocatedPickUpForm` unchanged.
    runSessionGuard();
    LocatedPickUpForm::timePicked(time);
}

}  // namespace booking_enterprise
