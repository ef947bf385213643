/*
 * Serves three personal-edition coupon paths over the shared order and coupon tables. The listing
 * filters the coupon rows by the order's PU_ID and unused state, then pages them. Applying and
 * removing both start from openFinishedOrder, which copies the order and refuses one that is not
 * finished or is already settled. Applying then checks the coupon's owner and state, the fare
 * against its condition, and its kind's rules, and only after that writes the order and marks the
 * coupon used. Removing restores the fare from the pre-coupon amount and returns the coupon to
 * unused when its row still exists.
 */
#include "service/CouponOrderRoutes.h"

#include <algorithm>

#include "service/ApiRouter.h"
#include "service/CouponRules.h"
#include "service/LocalTime.h"
#include "service/Money.h"
#include "service/OrderRow.h"
#include "service/OrderStates.h"
#include "service/PersonalSummaryRoutes.h"
#include "service/Refusal.h"

namespace service {

namespace {

// The amount of an order row that the service wrote itself; a broken row is the stand-in's fault.
long long centsOf(const nlohmann::json& row, const char* key) {
    // A missing key is passed on as null; any value that Money::ofValue cannot read as cents ends
    // in a std::runtime_error here, not a Refusal.
    auto cents = Money::ofValue(RecordTable::valueOr(row, key, nullptr));
    if (!cents) {
        throw std::runtime_error(std::string("unreadable amount under ") + key);
    }
    return *cents;
}

// The comparison is between JSON values, so the stored state must match kUnused in type as well as
// value.
bool isUnused(const nlohmann::json& coupon) {
    return RecordTable::valueOr(coupon, "PVD_STATE", nullptr) == PersonalSummaryRoutes::kUnused;
}

}  // namespace

// All three paths are GETs answered in the TopLevel envelope form.
void CouponOrderRoutes::addTo(ApiRouter& router) {
    router.get("PersonalOrder/GetPreferentialVolumeByOId", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return usableCoupons(params); });
    router.get("PersonalOrder/CouponDeDuction", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return deduct(params); });
    router.get("PersonalOrder/ClearCouponDeDuction", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return clear(params); });
}

nlohmann::json CouponOrderRoutes::usableCoupons(const RequestParams& params) {
    nlohmann::json order = state_.orders(Edition::Personal).byId(params.integer("oId"));
    // When the order has no PU_ID the owner is null, and only coupons that also lack PU_ID would
    // match it.
    nlohmann::json owner = RecordTable::valueOr(order, "PU_ID", nullptr);
    nlohmann::json coupons = nlohmann::json::array();
    for (const auto& coupon : state_.table("coupons").rows()) {
        if (RecordTable::valueOr(coupon, "PU_ID", nullptr) == owner && isUnused(coupon)) {
            coupons.push_back(coupon);
        }
    }
    // Paging runs after the filter, so the page and its total cover only this customer's unused
    // coupons.
    return RecordTable::page(coupons, params);
}

nlohmann::json CouponOrderRoutes::deduct(const RequestParams& params) {
    // The coupon id is read before the order is looked up, so a bad pvdId is refused first.
    long long couponId = params.integer("pvdId");
    nlohmann::json order = openFinishedOrder(params);
    // deduct fills O_FACEVALUE and clear sets it back to "", so after a clear another coupon can
    // be applied.
    if (!OrderRow::text(order, "O_FACEVALUE").empty()) {
        throw Refusal("该订单已使用优惠券，请先删除");
    }
    // A reference into the coupons table, so the state written at the end changes the stored row
    // itself.
    nlohmann::json& coupon = usableCoupon(order, couponId);
    // Both the condition test and the deduction start from the pre-coupon fare, not from O_AMOUNT,
    // which this handler rewrites.
    long long fare = centsOf(order, OrderRow::kFareBeforeCoupon);
    long long face = centsOf(coupon, "PVD_FACEVALUE");
    long long condition = centsOf(coupon, "PV_CONDITIONAMOUNT");
    // Equality passes: a fare of 2000 cents with a condition of 2000 cents is accepted.
    if (fare < condition) {
        // The message quotes the condition as it is stored in the coupon, not as cents.
        throw Refusal("订单金额未满" + RecordTable::textOf(coupon["PV_CONDITIONAMOUNT"]) +
                      "元，不能使用该优惠券");
    }
    // The rules object holds a reference to the couponRules rows and lives only for this
    // statement.
    if (auto refusal = CouponRules(state_.table("couponRules").rows()).refusal(coupon, order)) {
        throw Refusal(*refusal);
    }
    // Handlers run one at a time under the service's lock, so the order is as checked above.
    state_.orders(Edition::Personal)
        .update(order["O_ID"].get<long long>(), [&](nlohmann::json& row) {
            row["O_FACEVALUE"] = Money::text(face);
            // Example: a fare of 3000 cents with a coupon face of 500 gives 2500 cents, while a
            // face of 5000 is clamped to 0.
            row["O_AMOUNT"] = Money::text(std::max(0LL, fare - face));
            row[OrderRow::kCouponId] = couponId;
        });
    coupon["PVD_STATE"] = PersonalSummaryRoutes::kUsed;
    // The coupon changes only after the order update has returned, so a throw from the update
    // leaves the coupon unused.
    coupon["PVD_USAGETIME"] = LocalTime::now();
    return Envelope::result(Envelope::kSuccess, "优惠券使用成功");
}

nlohmann::json CouponOrderRoutes::clear(const RequestParams& params) {
    nlohmann::json order = openFinishedOrder(params);
    // The id that deduct stored on the order; null means no coupon was applied.
    nlohmann::json couponId = RecordTable::valueOr(order, OrderRow::kCouponId, nullptr);
    if (couponId.is_null()) {
        throw Refusal("该订单未使用优惠券");
    }
    // Restoring from the pre-coupon fare also undoes deduct's clamp at zero.
    long long fare = centsOf(order, OrderRow::kFareBeforeCoupon);
    state_.orders(Edition::Personal)
        .update(order["O_ID"].get<long long>(), [&](nlohmann::json& row) {
            row["O_AMOUNT"] = Money::text(fare);
            row["O_FACEVALUE"] = "";
            row.erase(OrderRow::kCouponId);
        });
    // When the coupon row no longer exists, the order is still cleared and the answer is still
    // success.
    nlohmann::json* coupon = state_.table("coupons").find("PVD_ID", couponId);
    if (coupon != nullptr) {
        (*coupon)["PVD_STATE"] = PersonalSummaryRoutes::kUnused;
        (*coupon)["PVD_USAGETIME"] = nullptr;
    }
    return Envelope::result(Envelope::kSuccess, "优惠券已删除");
}

nlohmann::json CouponOrderRoutes::openFinishedOrder(const RequestParams& params) {
    nlohmann::json order = state_.orders(Edition::Personal).byId(params.integer("oId"));
    // Only an order in the finished state can take or lose a coupon.
    if (OrderRow::text(order, "O_ORDERSTATUS") != OrderStates::kFinished) {
        throw Refusal("订单未完成，不能使用优惠券");
    }
    // Any O_ISSHOWCOUPON text other than "0" counts as settled.
    if (OrderRow::text(order, "O_ISSHOWCOUPON") != "0") {
        throw Refusal("订单已结算，不能更改优惠券");
    }
    return order;
}

nlohmann::json& CouponOrderRoutes::usableCoupon(const nlohmann::json& order, long long couponId) {
    nlohmann::json* coupon = state_.table("coupons").find("PVD_ID", couponId);
    // An unknown id and another customer's coupon get the same message.
    if (coupon == nullptr || RecordTable::valueOr(*coupon, "PU_ID", nullptr) !=
                                 RecordTable::valueOr(order, "PU_ID", nullptr)) {
        throw Refusal("优惠券不存在");
    }
    if (!isUnused(*coupon)) {
        throw Refusal("该优惠券不可用");
    }
    return *coupon;
}

}  // namespace service
