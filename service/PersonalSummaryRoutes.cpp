/*
 * Answers the side menu's statistics and the wallet's coupon pages for a personal user. Both paths
 * fetch the personal account row, then filter the shared coupons table by owner and state through
 * couponsOf. The statistics copy the user's stored figures, defaulting each to 0, convert the
 * balance from cents, and count the unused and used coupons.
 */
#include "service/PersonalSummaryRoutes.h"

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/Money.h"
#include "service/Refusal.h"

namespace service {

void PersonalSummaryRoutes::addTo(ApiRouter& router) {
    router.get("PersonalOrder/GetOrderStatisticById", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return statistics(params); });
    router.get("PersonalOrder/GetPreferentialVolumeForApp", EnvelopeForm::TopLevel,
               [this](const RequestParams& params) { return coupons(params); });
}

nlohmann::json PersonalSummaryRoutes::statistics(const RequestParams& params) {
    long long userId = params.integer("puid");
    nlohmann::json& user = AccountTable(state_, AccountKeys::personal()).byId(userId);
    nlohmann::json answer = RecordTable::pick(user, {"PU_NAME", "PU_PHONE", "PU_PHOTO"});
    // The figures come from the user's "statistics" object. If that object or any figure in it is
    // missing, the figure is answered as 0, so a new user gets all zeros.
    answer.update(RecordTable::pick(
        RecordTable::valueOr(user, "statistics", nullptr),
        {"UserOrderAmount", "OrderMoney", "UserCancelOrderAmount", "OancelMoney", "MonthorderCount",
         "MonthAmount", "MonthcancelOrderCount", "MonthRealAmount", "RealAmount"},
        0));
    // The balance is stored in cents and an absent one counts as 0. Money::number turns it into
    // the answered value.
    answer["UserBalance"] = Money::number(user.value("balanceCents", 0LL));
    answer["UserNotUsed"] = couponsOf(userId, {kUnused}).size();
    // UserUsed counts only state 3, so expired coupons (state 4) appear in neither count.
    answer["UserUsed"] = couponsOf(userId, {kUsed}).size();
    return answer;
}

nlohmann::json PersonalSummaryRoutes::coupons(const RequestParams& params) {
    long long userId = params.integer("puid");
    AccountTable(state_, AccountKeys::personal()).byId(userId);
    // The user's whole filtered list is built first, then cut to the requested page.
    return RecordTable::page(couponsOf(userId, statesOf(params)), params);
}

nlohmann::json PersonalSummaryRoutes::couponsOf(long long userId,
                                                const std::set<long long>& states) {
    nlohmann::json found = nlohmann::json::array();
    for (const auto& coupon : state_.table("coupons").rows()) {
        nlohmann::json owner = RecordTable::valueOr(coupon, "PU_ID", nullptr);
        nlohmann::json state = RecordTable::valueOr(coupon, "PVD_STATE", nullptr);
        // A coupon whose owner differs, or whose state is missing or not an integer, never
        // matches.
        if (owner == userId && state.is_number_integer() &&
            states.count(state.get<long long>()) != 0) {
            found.push_back(coupon);
        }
    }
    return found;
}

std::set<long long> PersonalSummaryRoutes::statesOf(const RequestParams& params) {
    // A state of "3,4" gives the set {3, 4}, and repeated states collapse into one. A list that
    // does not parse is refused.
    auto states = RequestParams::parseIntegerList(params.text("state"), ',');
    if (!states) {
        throw Refusal("参数格式不正确：state");
    }
    return std::set<long long>(states->begin(), states->end());
}

}  // namespace service
