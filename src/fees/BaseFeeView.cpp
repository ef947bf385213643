/*
 * Supplies the base-fee card's three rows. They are the same for every order, and each amount is
 * written after "¥" by the row's default writing.
 */
#include "fees/BaseFeeView.h"

namespace fees {

namespace {
using Order = models::OrderDetailModel;
}  // namespace

std::shared_ptr<BaseFeeView> BaseFeeView::create() {
    return std::shared_ptr<BaseFeeView>(new BaseFeeView());
}

std::vector<FeeRow> BaseFeeView::rowsFor(const Order& /*order*/) const {
    return {{"基础费", &Order::O_BASEFEE},
            {"超里程费", &Order::O_MILEAGEFEE},
            {"超时费", &Order::O_TIMEFEE}};
}

}  // namespace fees
