#include "orders/OrderDetailViewController.h"

#include "app/Session.h"
#include "common/Common.h"
#include "fees/CostDetailViewController.h"

namespace orders {

namespace {

void runSessionGuard() {
    common::Common::lgoutGetLoad(app::Session::loginRecordId(app::Edition::Enterprise));
}

}  // namespace

const OrderDetailController::Edition& OrderDetailViewController::edition() const {
    static const Edition kEnterprise{
        "Order/GetByInfo",  "oId",         "未接订单",     "待出行", 300, 410, "1", 80, false,
        "取消订单详情 ＝ ", "已接订单 ＝", "订单详情 ＝ ", false};
    return kEnterprise;
}

void OrderDetailViewController::appearing() {
    runSessionGuard();
    createNavButn();
}

void OrderDetailViewController::CancelClick() {
    runSessionGuard();
    openCancellation();
}

std::shared_ptr<ui::ViewController> OrderDetailViewController::makeFees() const {
    auto fees = fees::CostDetailViewController::create();
    fees->detailModel = DetailModel;
    return fees;
}

}  // namespace orders
