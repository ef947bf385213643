#include "booking_enterprise/SubcribViewController.h"

#include "booking/ReservationTime.h"
#include "common/Common.h"
#include "foundation/Date.h"

namespace booking_enterprise {

std::shared_ptr<SubcribViewController> SubcribViewController::create() {
    return make<SubcribViewController>();
}

SubcribViewController::SubcribViewController()
    : LocatedPickUpForm({.title = "预约用车",
                         .codes = booking::ServiceCodes::reservation(),
                         .feeColumns = booking::FeePanel::withEmptyReturnColumns(),
                         .levelsBusy = true,
                         .levelsFailureTitle = "系统错误",
                         .levelsFailureButton = "确定",
                         .noLevels = "该城市未开通服务",
                         .noBillingRule = "该城市未开通服务",
                         .noEstimate = "该城市未开通服务"},
                        {.businessIdPlace = BusinessIdPlace::AfterDistance,
                         .guardsAtLoad = false,
                         .guardsAtHandOver = true}) {}

void SubcribViewController::viewDidLoad() {
    nowTime_ = booking::ReservationTime::defaultTime(foundation::Date::now());
    dateTime_ = nowTime_;
    LocatedPickUpForm::viewDidLoad();
}

std::string SubcribViewController::defaultTime() const {
    return nowTime_;
}

void SubcribViewController::timePicked(const std::string& time) {
    runSessionGuard();
    if (!booking::ReservationTime::isInWindow(time)) {
        alert(booking::ReservationTime::kOutsideWindow);
        return;
    }
    dateTime_ = time;
}

void SubcribViewController::confirmTime() {
    if (common::Common::compareOneDay_withAnotherDay(dateTime_, nowTime_) < 0) {
        alert("您须选择当前时间一小时后的时间");
        return;
    }
    panel()->timeLabel()->setText(dateTime_);
}

bool SubcribViewController::formChecksPass() {
    // The panel covers "下一步" while it is open; a tap that reaches it closes the panel first.
    closeTimePanel();
    return LocatedPickUpForm::formChecksPass();
}

}  // namespace booking_enterprise
