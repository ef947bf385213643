/*
 * Lists a fixed-price order's agreement as caption and field pairs: the agreed price, the mileage
 * shown plain, the duration in hours, and three fees whose captions carry whether the price
 * includes them.
 */
#include "fees/PriceView.h"

namespace fees {

namespace {
using Order = models::OrderDetailModel;

// A fee's caption with whether the agreed price includes it.
std::string marked(const std::string& fee, const models::Text& flag) {
    // A flag of "1" gives "住宿费(包含)"; an absent flag or "2" gives "住宿费(不包含)".
    return fee + (FeeText::included(flag) ? "(包含)" : "(不包含)");
}
}  // namespace

std::shared_ptr<PriceView> PriceView::create() {
    return std::shared_ptr<PriceView>(new PriceView());
}

std::vector<FeeRow> PriceView::rowsFor(const Order& order) const {
    return {{"协议价", &Order::O_AGREEMENTPRICE},
            {"预估里程", &Order::O_ORDERMILEAGE, &FeeText::plain},
            {"预估时长", &Order::O_ORDERLENGTH, &FeeText::hours},
            {marked("住宿费", order.O_ISINCSTAYFEE), &Order::O_STAYFEE},
            {marked("餐费", order.O_ISINCMEALSFEE), &Order::O_MEALSFEE},
            {marked("其他费", order.O_ISINCOTHERCOSTS), &Order::O_OTHERCOSTS}};
}

}  // namespace fees
