/*
 * Builds the chooser around one CouponTable with a single list, whose keys come from the order id,
 * and hands a tapped coupon's four fields to the delegate. viewDidLoad creates the table that
 * layout, appearance and the tap handler all reach through coupons_, so those calls depend on it
 * having run. Every appearance restarts the list from its first page.
 */
#include "wallet/ChooiceDisCountController.h"

#include "common/ScreenChrome.h"
#include "common/Theme.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "ui/NavigationController.h"

namespace wallet {

namespace {
constexpr double kTableTop = 10;
}  // namespace

ChooiceDisCountController::ChooiceDisCountController() {
    setTitle("优惠券");
}

void ChooiceDisCountController::viewDidLoad() {
    view()->setBackgroundColor(common::Theme::formBackground());
    common::ScreenChrome::installPopBackButton(*this);
    coupons_ = CouponTable::create({orderCoupons()});
    coupons_->onChoose = whileAlive([this](const models::CounctModel& coupon) { choose(coupon); });
    view()->addSubview(coupons_->tbview());
    // Sizes the table at once from the current bounds, so it has a frame before the first layout
    // pass.
    viewDidLayoutSubviews();
}

void ChooiceDisCountController::viewDidLayoutSubviews() {
    ui::Rect bounds = view()->bounds();
    // For bounds 375 by 667 the table gets {0, 10, 375, 657}.
    coupons_->tbview()->setFrame({0, kTableTop, bounds.width(), bounds.height() - kTableTop});
}

void ChooiceDisCountController::viewWillAppear(bool /*animated*/) {
    common::ScreenChrome::styleGreenBar(*this);
    coupons_->startAfresh();
}

CouponTable::List ChooiceDisCountController::orderCoupons() {
    // The table asks for the order's keys only while the chooser lives.
    std::weak_ptr<ChooiceDisCountController> weak = sharedAs<ChooiceDisCountController>();
    auto parameters = [weak] {
        auto chooser = weak.lock();
        // Once the chooser is gone, the page is asked with an empty object and so without "oId".
        return chooser ? chooser->orderParameters() : net::Parameters::object();
    };
    return {.path = kPath, .parameters = parameters, .answerLog = std::nullopt};
}

net::Parameters ChooiceDisCountController::orderParameters() const {
    // Runs for every page, so the id is logged once per request.
    foundation::Log::write("订单ID ＝ " + (oid ? foundation::Text::describe(*oid) : "(null)"));
    auto parameters = net::Parameters::object();
    if (oid) {
        parameters["oId"] = *oid;
    }
    return parameters;
}

void ChooiceDisCountController::choose(const models::CounctModel& coupon) {
    auto chosen = delegate.lock();
    // chosen_ is never cleared in this class, so after one choice every later tap is ignored, even
    // if the chooser shows again.
    if (!chosen || chosen_) {
        return;
    }
    // One tap is one choice: a second tap while the chooser pops would deduct again.
    chosen_ = true;
    // Absent fields are logged as empty text between the dashes.
    foundation::Log::write(coupon.PVD_FACEVALUE.value_or("") + "--" +
                           coupon.PV_PRESENTATION.value_or("") + "--" + coupon.PVD_ID.value_or("") +
                           "---" + coupon.PV_CONDITIONAMOUNT.value_or(""));
    chosen->loadReturnText_AndDisCountType_AndDisCountPVD_ID_andConditon(
        coupon.PVD_FACEVALUE, coupon.PV_PRESENTATION, coupon.PVD_ID, coupon.PV_CONDITIONAMOUNT);
    // Outside a navigation stack the chooser stays put after handing over the choice.
    if (auto navigation = navigationController()) {
        navigation->pop(true);
    }
}

}  // namespace wallet
