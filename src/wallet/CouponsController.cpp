/*
 * Gives a shared CouponTable two lists in tab order, so a tab's index is also its list's index:
 * list 0 asks for state "2", list 1 for "3,4" and logs its answers after "---". The segmented
 * control picks which list is shown, and every appearance resets both the tab and the table to the
 * first one.
 */
#include "wallet/CouponsController.h"

#include <string>

#include "app/Session.h"
#include "common/Common.h"
#include "common/Theme.h"
#include "common/UISegmentedControlCustem.h"

namespace wallet {

namespace {

constexpr double kSegmentTop = 10;
constexpr double kSegmentInset = 40;
constexpr double kSegmentHeight = 30;
// 10 + 30 + 10 puts the table 50 points from the top, 10 below the tabs.
constexpr double kTableTop = kSegmentTop + kSegmentHeight + 10;

// The customer's key and the tab's state filter: "2" unused, "3,4" used or expired.
CouponTable::List tab(const char* state, std::optional<std::string> answerLog = {}) {
    // The customer is read from the session again for every page, so a later login counts on the
    // next request.
    return {.path = CouponsController::kPath,
            .parameters =
                [state] {
                    auto parameters = net::Parameters::object();
                    auto user = app::Session::personalUser();
                    // Without a customer id the key is left out and the service refuses the page.
                    if (user && user->PU_ID) {
                        parameters["puid"] = *user->PU_ID;
                    }
                    parameters["state"] = state;
                    return parameters;
                },
            .answerLog = std::move(answerLog)};
}

}  // namespace

CouponsController::CouponsController()
    : MenuDestinationController("优惠券", true),
      coupons_(CouponTable::create({tab("2"), tab("3,4", "---")})) {}

void CouponsController::viewDidLoad() {
    MenuDestinationController::viewDidLoad();
    view()->setBackgroundColor(common::Theme::formBackground());
    double width = view()->bounds().width();
    // For a width of 375 the tabs get {40, 10, 295, 30}.
    segCtrl_ = common::UISegmentedControlCustem::customWithItems_frame(
        {"未使用", "已过期"},
        {kSegmentInset, kSegmentTop, width - 2 * kSegmentInset, kSegmentHeight});
    segCtrl_->setSelectedSegmentIndex(Unused);
    segCtrl_->addTarget(ui::ControlEvent::ValueChanged, whileAlive([this] { segmentCtrlClick(); }));
    view()->addSubview(segCtrl_);
    view()->addSubview(coupons_->tbview());
    viewDidLayoutSubviews();
}

void CouponsController::viewDidLayoutSubviews() {
    // The table fills the screen under the tabs, whatever the bar leaves of it.
    ui::Rect bounds = view()->bounds();
    coupons_->tbview()->setFrame({0, kTableTop, bounds.width(), bounds.height() - kTableTop});
}

void CouponsController::viewWillAppear(bool animated) {
    MenuDestinationController::viewWillAppear(animated);
    // Set before startAfresh, which shows list 0, so the selected tab and the shown list agree.
    segCtrl_->setSelectedSegmentIndex(Unused);
    coupons_->startAfresh();
}

void CouponsController::segmentCtrlClick() {
    // Runs on every tab change, before the index is read.
    common::Common::lgoutGetLoad(app::Edition::Personal);
    int index = segCtrl_->selectedSegmentIndex();
    // Any other index, such as none selected, leaves the table as it is.
    if (index == Unused || index == Ended) {
        coupons_->showAfresh(static_cast<std::size_t>(index));
    }
}

}  // namespace wallet
