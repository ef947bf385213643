/*
 * Supplies the enterprise edition's settings to the shared order detail. Each appearance runs the
 * enterprise session guard before rebuilding the bar's buttons, and a cancel tap runs it again
 * before the cancellation screen opens. The fee screen is the enterprise cost detail, filled from
 * the latest answer's order.
 */
#include "orders/OrderDetailViewController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "fees/CostDetailViewController.h"

namespace orders {

namespace {

void runSessionGuard() {
    common::Common::lgoutGetLoad(app::Edition::Enterprise);
}

}  // namespace

const OrderDetailController::Edition& OrderDetailViewController::edition() const {
    static const Edition kEnterprise{.detailPath = "Order/GetByInfo",
                                     .detailKey = "oId",
                                     .newOrderState = "未接订单",
                                     .acceptedState = "待出行",
                                     .driverCardHeight = 300,
                                     .finishedCardHeight = 410,
                                     .finishedCardFrom = "1",
                                     .priceWidth = 80,
                                     .busyForFinishedView = false,
                                     .cancelledLog = "取消订单详情 ＝ ",
                                     .driverLog = "已接订单 ＝",
                                     .finishedLog = "订单详情 ＝ ",
                                     .personal = false};
    return kEnterprise;
}

void OrderDetailViewController::appearing() {
    runSessionGuard();
    // Runs on every appearance, so the cancel button is rebuilt each time under the default
    // offersCancellation.
    createNavButn();
}

void OrderDetailViewController::CancelClick() {
    // The guard runs first, then the cancellation opens with this order's id and the list row's
    // texts.
    runSessionGuard();
    openCancellation();
}

std::shared_ptr<ui::ViewController> OrderDetailViewController::makeFees() const {
    auto fees = fees::CostDetailViewController::create();
    fees->detailModel = DetailModel;
    return fees;
}

}  // namespace orders
