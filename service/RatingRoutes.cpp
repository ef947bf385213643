/*
 * Registers and answers the trip-rating request for one edition. rate reads and checks every
 * parameter first, then edits the edition's order row inside OrderTable::update, where the order's
 * state and any earlier score decide whether the new score is kept. Each failure is a thrown
 * Refusal, which the router turns into Code 0 with its message.
 */
#include "service/RatingRoutes.h"

#include <set>
#include <string>

#include "service/ApiRouter.h"
#include "service/OrderRow.h"
#include "service/OrderStates.h"
#include "service/Refusal.h"

namespace service {

namespace {

constexpr long long kLowestScore = 1;
constexpr long long kHighestScore = 5;
constexpr long long kLowScore = 2;
constexpr long long kHighestReason = 8;

// "1|3", "8" or "": reasons 1 to 8, each at most once.
bool isReasonList(const std::string& text) {
    // Empty text is accepted here because parseIntegerList refuses it, since "" splits into one
    // empty item; "1|3" passes, while "1|1", "9" and "1|" fail.
    if (text.empty()) {
        return true;
    }
    auto reasons = RequestParams::parseIntegerList(text, '|');
    if (!reasons) {
        return false;
    }
    std::set<long long> seen;
    for (long long reason : *reasons) {
        // seen.insert answers false for a reason already taken, which rejects duplicates.
        if (reason < 1 || reason > kHighestReason || !seen.insert(reason).second) {
            return false;
        }
    }
    return true;
}

}  // namespace

void RatingRoutes::addTo(ApiRouter& router) {
    // keys_.paths is the edition's path prefix, so one handler serves both editions.
    router.post(std::string(keys_.paths) + "OrderEvaluation", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return rate(params); });
}

nlohmann::json RatingRoutes::rate(const RequestParams& params) {
    long long score = params.integerInRange("oScore", kLowestScore, kHighestScore);
    long long id = params.integer("oId");
    std::string reasons = params.optionalText("oItem").value_or("");
    std::string proposal = params.optionalText("oProposal").value_or("");
    if (!isReasonList(reasons)) {
        throw Refusal("参数格式不正确：oItem");
    }
    OrderTable& orders = state_.orders(keys_.edition);
    // Refuses an unknown order.
    orders.byId(id);
    // Every throw below comes before any field is written, so a refused rating leaves these fields
    // of the row unchanged.
    orders.update(id, [&](nlohmann::json& order) {
        if (OrderRow::text(order, "O_ORDERSTATUS") != OrderStates::kFinished) {
            throw Refusal("订单未完成，不能评价");
        }
        std::string stored = OrderRow::text(order, "O_SCORE");
        // A stored "0" counts as not yet rated, the same as an empty score.
        if (!stored.empty() && stored != "0") {
            throw Refusal("该订单已评价");
        }
        // With kLowScore at 2, a score of 2 with no reasons and no proposal is refused, while a
        // score of 3 needs neither.
        if (score <= kLowScore && reasons.empty() && proposal.empty()) {
            throw Refusal("请选择评价原因或填写留言");
        }
        order["O_SCORE"] = std::to_string(score);
        order["oItem"] = reasons;
        order["oProposal"] = proposal;
    });
    return Envelope::result(Envelope::kSuccess, "评价成功");
}

}  // namespace service
