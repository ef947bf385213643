#include "fees/OtherFeeView.h"

namespace fees {

namespace {
using Order = models::OrderDetailModel;

// Reservations and own-fleet orders charge for the car's empty return; every other type, an absent
// one included, for the long distance.
bool chargesEmptyReturn(const models::Text& serviceType) {
    return serviceType == "预约用车" || serviceType == "托管订单";
}
}  // namespace

std::shared_ptr<OtherFeeView> OtherFeeView::create() {
    return std::shared_ptr<OtherFeeView>(new OtherFeeView());
}

std::vector<FeeRow> OtherFeeView::rowsFor(const Order& order) const {
    FeeRow journeyFee = chargesEmptyReturn(order.O_SERVICETYPE)
                            ? FeeRow{"返空费", &Order::O_IDLERUNFEE}
                            : FeeRow{"远途费", &Order::O_LONGFEE};
    return {{"路桥费", &Order::O_HIGHSPEEDFEE},
            {"停车费", &Order::O_PARKINGFEE},
            {"住宿费", &Order::O_STAYFEE},
            journeyFee,
            {"夜间费", &Order::O_NIGHTSERVICEFEE}};
}

}  // namespace fees
