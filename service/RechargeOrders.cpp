/*
 * Keeps the recharge order rows and pays them. create stores a row in state "created" with a gift
 * computed from the service's gift rules. Rows are looked up by id or by the prepay id written
 * into them, and pay moves a row to "paid" and credits the user's balance.
 */
#include "service/RechargeOrders.h"

#include <algorithm>

#include "service/AccountTable.h"
#include "service/GiftRules.h"
#include "service/Money.h"

namespace service {

namespace {

// With an empty table nextId gives 1, which is raised to 9001; after that each id is the largest
// one plus one.
constexpr long long kFirstId = 9001;

}  // namespace

RechargeOrders::RechargeOrders(ServiceState& state)
    : state_(state), table_(state.table("rechargeOrders")) {}

nlohmann::json& RechargeOrders::create(long long userId, const std::string& channel,
                                       long long amountCents,
                                       const std::string& clientGiftPerMultiple) {
    // The gift depends only on the amount; the client's figure is merely stored as
    // clientGiftPerMultiple.
    long long gift = GiftRules(state_.table("giftRules").rows()).giftCents(amountCents);
    return table_.insert({{"O_ID", std::max(kFirstId, table_.nextId("O_ID"))},
                          {"PU_ID", userId},
                          {"channel", channel},
                          {"amount", Money::text(amountCents)},
                          {"amountCents", amountCents},
                          {"clientGiftPerMultiple", clientGiftPerMultiple},
                          {"gift", Money::text(gift)},
                          {"giftCents", gift},
                          {"state", kCreated},
                          {"paymentText", nullptr},
                          {"signatureValid", nullptr},
                          {"confirmations", nlohmann::json::array()}});
}

nlohmann::json* RechargeOrders::byId(long long orderId) {
    return table_.find("O_ID", orderId);
}

nlohmann::json* RechargeOrders::byPrepayId(const std::string& prepayId) {
    return table_.find("prepayid", prepayId);
}

bool RechargeOrders::pay(nlohmann::json& order) {
    // The state check makes a second pay of the same order return false without a credit, so a
    // balance is credited once per order.
    if (order.value("state", std::string()) != kCreated) {
        return false;
    }
    nlohmann::json& user =
        AccountTable(state_, AccountKeys::personal()).byId(order["PU_ID"].get<long long>());
    // For example, 10000 cents with a 500-cent gift add 10500 to balanceCents, which counts as 0
    // when absent.
    long long credit = order["amountCents"].get<long long>() + order["giftCents"].get<long long>();
    user["balanceCents"] = user.value("balanceCents", 0LL) + credit;
    order["state"] = kPaid;
    return true;
}

}  // namespace service
