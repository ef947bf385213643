/*
 * Gives the discount card its single row: the order's coupon face value, written by the coupon
 * rule rather than as a plain amount.
 */
#include "fees/DiscountView.h"

namespace fees {

namespace {
using Order = models::OrderDetailModel;
}  // namespace

std::shared_ptr<DiscountView> DiscountView::create() {
    return std::shared_ptr<DiscountView>(new DiscountView());
}

std::vector<FeeRow> DiscountView::rowsFor(const Order& /*order*/) const {
    return {{"优惠券", &Order::O_FACEVALUE, &FeeText::coupon}};
}

}  // namespace fees
