/*
 * Lists only the toll and parking rows; the order is ignored, so every order gets the same two.
 */
#include "fees/RoadFeeVeiw.h"

namespace fees {

namespace {
using Order = models::OrderDetailModel;
}  // namespace

std::shared_ptr<RoadFeeVeiw> RoadFeeVeiw::create() {
    return std::shared_ptr<RoadFeeVeiw>(new RoadFeeVeiw());
}

std::vector<FeeRow> RoadFeeVeiw::rowsFor(const Order& /*order*/) const {
    return {{"路桥费", &Order::O_HIGHSPEEDFEE}, {"停车费", &Order::O_PARKINGFEE}};
}

}  // namespace fees
