/*
 * Supplies the personal edition's settings to the shared order detail and adds a coupon row under
 * the finished card. The bar's cancel button either cancels a new order directly through
 * newOrderCancellation_ or opens the cancellation screen. A coupon picked in the chooser comes
 * back through the delegate callback, which sends a deduction, while "删除优惠券" sends a removal. Both
 * requests share couponChanges_, and each answer resets the row's texts. When the answer's code is
 * 1, GetfinishDataLoad asks for the order again, and the rebuilt finished view draws a new row
 * from the fresh DetailModel.
 */
#include "orders/OrderDetailPersonController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "common/SmartUI.h"
#include "fees/FeeDetailViewController.h"
#include "foundation/Text.h"
#include "net/Envelope.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "wallet/ChooiceDisCountController.h"

namespace orders {

namespace {

constexpr double kMargin = 10;
constexpr double kCouponRowHeight = 50;
constexpr const char* kHistory = "History";

constexpr int kCouponDone = 1;

}  // namespace

const OrderDetailController::Edition& OrderDetailPersonController::edition() const {
    // Built on the first call and shared by every personal screen; newOrderState reuses
    // kNewOrderState, so choosing the view and CancelClick test the same text.
    static const Edition kPersonal{.detailPath = "PersonalOrder/GetByInfo",
                                   .detailKey = "poid",
                                   .newOrderState = kNewOrderState,
                                   .acceptedState = "已接订单",
                                   .driverCardHeight = 280,
                                   .finishedCardHeight = 380,
                                   .finishedCardFrom = nullptr,
                                   .priceWidth = 150,
                                   .busyForFinishedView = true,
                                   .cancelledLog = "订单详情  －－－ ",
                                   .driverLog = "-----",
                                   .finishedLog = "订单详情 ＝ ",
                                   .personal = true};
    return kPersonal;
}

void OrderDetailPersonController::viewDidLoad() {
    OrderDetailController::viewDidLoad();
    // The bar is built only here, so offersCancellation is read once, with the history and state
    // set before the view loaded; later changes to them leave the bar as it is.
    createNavButn();
}

bool OrderDetailPersonController::offersCancellation() const {
    // An absent history is unequal to "History" and so offers cancellation; for example, a new
    // order opened from the current list gets the button, but the same order opened from the
    // history segment does not.
    return !isUnderWay() && history != kHistory;
}

void OrderDetailPersonController::guardBeforeOpening() const {
    // Uses the personal edition of the same guard that the enterprise screens call.
    common::Common::lgoutGetLoad(app::Edition::Personal);
}

std::shared_ptr<ui::ViewController> OrderDetailPersonController::makeFees() const {
    // The fee screen is filled from the latest answer's order, so its figures match the coupon as
    // of the last detail answer.
    auto fees = fees::FeeDetailViewController::create();
    fees->detailModel = DetailModel;
    return fees;
}

// Cancelling.

void OrderDetailPersonController::CancelClick() {
    // Compares the state text the list gave, not the one in the latest answer.
    if (isState(kNewOrderState)) {
        cancelNewOrder();
    } else {
        openCancellation();
    }
}

void OrderDetailPersonController::cancelNewOrder() {
    // No driver has the order yet, so it goes at once, without reasons.
    newOrderCancellation_.send(*this, app::Edition::Personal, oId);
}

// The coupon row.

double OrderDetailPersonController::addBelowFinishedCard(ui::View& page, double cardBottom) {
    // For a 375-wide screen, the row's frame is (10, cardBottom + 10, 355, 50).
    double width = ui::Application::shared().mainScreenBounds().width();
    auto row =
        ui::View::create({kMargin, cardBottom + kMargin, width - 2 * kMargin, kCouponRowHeight});
    row->setBackgroundColor(ui::Color::white());
    page.addSubview(row);
    auto icon = ui::ImageView::create(ui::Image::named("icon_coupon"));
    icon->setFrame({0, 10, 30, 30});
    row->addSubview(icon);

    // An absent face value counts as no coupon.
    std::string faceValue = DetailModel.O_FACEVALUE.value_or("");
    // A face value of "5" shows as "优惠券 ¥5"; an empty one shows only "优惠券 ".
    disCountLabel = ui::Label::create(faceValue.empty() ? "优惠券 " : "优惠券 ¥" + faceValue,
                                      {30, 10, 200, 30});
    disCountLabel->setFont(ui::Font::system(15));
    disCountLabel->setTextColor(ui::Color::black());
    row->addSubview(disCountLabel);

    // The button sits inside the row, so with width 375 its right edge is at 275 in the row, 10
    // short of the row's own right edge at 355.
    DiscountButn = ui::Button::create(ui::ButtonType::Custom, {width - 130, 5, 100, 40});
    // The title carries the row's state: discountClick reads it back to decide between choosing
    // and removing.
    DiscountButn->setTitle(faceValue.empty() ? kChooseCoupon : kRemoveCoupon);
    DiscountButn->setTitleColor(ui::Color::black());
    DiscountButn->setCornerRadius(6);
    DiscountButn->setBorderWidth(0.5);
    DiscountButn->setBorderColor(ui::Color::black());
    // Any O_ISSHOWCOUPON whose integer reading is not 0 hides the button, leaving the coupon label
    // only.
    DiscountButn->setHidden(
        foundation::Text::integerValue(DetailModel.O_ISSHOWCOUPON.value_or("")) != 0);
    DiscountButn->onTap(whileAlive([this](ui::Button&) { discountClick(); }));
    row->addSubview(DiscountButn);
    // Answers the top of the bottom bar; with cardBottom 400 the row ends at 460 and the bar
    // starts at 470.
    return row->frame().maxY() + kMargin;
}

void OrderDetailPersonController::discountClick() {
    // Dispatches on the current title, so a title changed by couponAnswered or showCouponChoice
    // switches the action; any other title does nothing.
    if (DiscountButn->title() == kChooseCoupon) {
        openCoupons();
    } else if (DiscountButn->title() == kRemoveCoupon) {
        clearCoupon();
    }
}

void OrderDetailPersonController::openCoupons() {
    auto chooser = wallet::ChooiceDisCountController::create();
    // The chooser reports the picked coupon back through the delegate callback below.
    chooser->delegate = sharedAs<OrderDetailPersonController>();
    chooser->oid = oId;
    push(chooser);
}

void OrderDetailPersonController::loadReturnText_AndDisCountType_AndDisCountPVD_ID_andConditon(
    const models::Text& /*faceValue*/, const models::Text& /*presentation*/,
    const models::Text& couponId, const models::Text& /*conditionAmount*/) {
    // Only the coupon's id is sent; the row's texts come from the order asked again after the
    // answer.
    changeDisCount(couponId);
}

void OrderDetailPersonController::changeDisCount(const models::Text& couponId) {
    // The coupon requests key the order's id as "oId", unlike the personal detail request's
    // "poid"; an absent couponId sends no "pvdId".
    auto parameters = idParameters("oId");
    if (couponId) {
        parameters["pvdId"] = *couponId;
    }
    // couponChanges_ is shared with clearCoupon, so a deduction and a removal cannot be in flight
    // together.
    requests::ServiceCall::changingGet("PersonalOrder/CouponDeDuction", parameters)
        .busy(requests::ServiceCall::Busy::Window)
        .refuseWhileInFlight(couponChanges_)
        .send(
            *this,
            [](OrderDetailPersonController& screen, const requests::ServiceCall::Answer& answer) {
                screen.couponAnswered(true, answer);
            },
            &OrderDetailPersonController::couponFailed);
}

void OrderDetailPersonController::clearCoupon() {
    requests::ServiceCall::changingGet("PersonalOrder/ClearCouponDeDuction", idParameters("oId"))
        .busy(requests::ServiceCall::Busy::Window)
        .refuseWhileInFlight(couponChanges_)
        .send(
            *this,
            [](OrderDetailPersonController& screen, const requests::ServiceCall::Answer& answer) {
                screen.couponAnswered(false, answer);
            },
            &OrderDetailPersonController::couponFailed);
}

void OrderDetailPersonController::couponAnswered(bool deducting,
                                                 const requests::ServiceCall::Answer& answer) {
    // Only code 1 counts as done; any other code, or none, is a refusal.
    bool done = net::Envelope::code(answer) == kCouponDone;
    // A deduction that went through, or a removal that did not, leaves a coupon on the order.
    bool couponOnOrder = deducting ? done : !done;
    // For example, a removal answered with code 0 leaves the coupon on the order, so the title
    // stays "删除优惠券".
    if (couponOnOrder) {
        if (DiscountButn) {
            DiscountButn->setTitle(kRemoveCoupon);
        }
    } else {
        // The face value is dropped from the label along with the button's title.
        showCouponChoice();
    }
    // The service's message is shown on every answer, done or refused.
    common::SmartUI::showMessage_View(net::Envelope::messageOr(answer), *view());
    // The price changed with the coupon: the order is asked again and shown as it now stands.
    if (done) {
        GetfinishDataLoad();
    }
}

void OrderDetailPersonController::showCouponChoice() {
    if (disCountLabel) {
        disCountLabel->setText("优惠券");
    }
    if (DiscountButn) {
        DiscountButn->setTitle(kChooseCoupon);
    }
}

void OrderDetailPersonController::couponFailed(const http::Error& error) {
    // The coupon row stays as it was.
    ui::AlertView::create("提示", error.description(), {}, "知道了")->show();
}

}  // namespace orders
