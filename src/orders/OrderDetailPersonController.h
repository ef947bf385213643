#pragma once

#include <memory>
#include <optional>
#include <string>

#include "http/Error.h"
#include "orders/OrderCancellation.h"
#include "orders/OrderDetailController.h"
#include "requests/CallSlot.h"
#include "requests/ServiceCall.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "wallet/ChooiceDisCountControllerDelegate.h"

namespace orders {

// The personal order detail. The bar's "取消订单" is built once: none for a trip under way, none
// from the history, hidden for a cancelled or finished order. A new order ("新订单") is cancelled
// at once, without reasons; any other opens the cancellation. A finished order has a coupon row:
// "选择优惠券" opens the order's coupons and the chosen one is deducted, "删除优惠券" removes it;
// either way the order is asked again so that the price is the one the service now holds. The
// rating and fee screens run the session guard before they open.
class OrderDetailPersonController : public OrderDetailController,
                                    public wallet::ChooiceDisCountControllerDelegate {
  public:
    static constexpr const char* kNewOrderState = "新订单";
    static constexpr const char* kChooseCoupon = "选择优惠券";
    static constexpr const char* kRemoveCoupon = "删除优惠券";

    static std::shared_ptr<OrderDetailPersonController> create() {
        return make<OrderDetailPersonController>();
    }

    // "History" when the list's history segment opened the screen.
    std::optional<std::string> history;

    // The coupon row of the finished view.
    std::shared_ptr<ui::Label> disCountLabel;
    std::shared_ptr<ui::Button> DiscountButn;

    void CancelClick() override;
    void discountClick();
    // Deducts the coupon of that id from the order's price.
    void changeDisCount(const models::Text& couponId);
    void loadReturnText_AndDisCountType_AndDisCountPVD_ID_andConditon(
        const models::Text& faceValue, const models::Text& presentation,
        const models::Text& couponId, const models::Text& conditionAmount) override;

  protected:
    OrderDetailPersonController() = default;

    const Edition& edition() const override;
    void viewDidLoad() override;
    bool offersCancellation() const override;
    double addBelowFinishedCard(ui::View& page, double cardBottom) override;
    std::shared_ptr<ui::ViewController> makeFees() const override;
    void guardBeforeOpening() const override;

  private:
    void cancelNewOrder();
    void openCoupons();
    void clearCoupon();
    void couponAnswered(bool deducting, const requests::ServiceCall::Answer& answer);
    void couponFailed(const http::Error& error);
    void showCouponChoice();

    // A second tap must not send a second cancellation or coupon change.
    OrderCancellation newOrderCancellation_;
    requests::CallSlot couponChanges_;
};

}  // namespace orders
