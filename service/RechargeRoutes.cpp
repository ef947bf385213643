/*
 * Answers the recharge screen's four requests. Both order paths go through createOrder, which
 * checks the user and the amount and stores a new recharge order. The chat path then builds a
 * signed pay request from the payment settings and copies its fields into the order row, while the
 * wallet path only answers the new id. The confirm path never changes a balance: it requires an
 * order already in "paid" and appends what the client reported.
 */
#include "service/RechargeRoutes.h"

#include <ctime>
#include <map>
#include <regex>

#include <openssl/rand.h>

#include "service/AccountTable.h"
#include "service/ApiRouter.h"
#include "service/Money.h"
#include "service/PaymentSettings.h"
#include "service/RechargeOrders.h"
#include "service/Refusal.h"

namespace service {

namespace {

// Random lower-case hexadecimal digits, two per byte.
std::string randomHex(std::size_t bytes) {
    // Each byte becomes its high nibble's digit and then its low nibble's, so 8 bytes give 16
    // digits; a failing generator throws instead of answering.
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : raw) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace

void RechargeRoutes::addTo(ApiRouter& router) {
    router.get("PersonalUser/GetPresetruleSetting", EnvelopeForm::TopLevel,
               [this](const RequestParams&) { return giftRules(); });
    router.post("PersonalUser/GetUnifiedOrderResult", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return chatOrder(params); });
    router.post("PersonalUser/GetPaymentOrderNo", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return walletOrder(params); });
    router.post("PersonalUser/RechargeAmount", EnvelopeForm::TopLevel,
                [this](const RequestParams& params) { return confirm(params); });
}

nlohmann::json RechargeRoutes::giftRules() {
    nlohmann::json rules = nlohmann::json::array();
    // Only the three listed keys are answered, and a rule lacking one gets null there.
    for (const auto& rule : state_.table("giftRules").rows()) {
        rules.push_back(
            RecordTable::pick(rule, {"PRS_ID", "PRS_GIFTAMOUNT", "PRS_WHETHERTOGIVEAWAY"}));
    }
    return rules;
}

nlohmann::json RechargeRoutes::chatOrder(const RequestParams& params) {
    PaymentSettings settings(state_.setting("paymentPlatform"));
    nlohmann::json& order = createOrder(params, "chat");
    std::string id = std::to_string(order["O_ID"].get<long long>());
    // prepayid joins the order id and random digits and is stored in the row below, where
    // byPrepayId can find it.
    std::map<std::string, std::string> request = {
        {"appid", settings.chatAppId()},
        {"partnerid", settings.chatPartnerId()},
        {"prepayid", "prepay" + id + randomHex(8)},
        {"noncestr", randomHex(16)},
        {"package", "Sign=WXPay"},
        {"timestamp", std::to_string(static_cast<long long>(std::time(nullptr)))},
    };
    // The signature is computed over the request map before sign is added, so sign itself is not
    // part of what is signed.
    std::string sign = settings.chatSign(request);
    nlohmann::json answer = Envelope::result(Envelope::kSuccess, "下单成功");
    answer["O_ID"] = order["O_ID"];
    for (const auto& [key, value] : request) {
        answer[key] = value;
        order[key] = value;
    }
    answer["sign"] = sign;
    return answer;
}

nlohmann::json RechargeRoutes::walletOrder(const RequestParams& params) {
    nlohmann::json& order = createOrder(params, "wallet");
    nlohmann::json answer = Envelope::result(Envelope::kSuccess, "获取订单号成功");
    answer["O_ID"] = order["O_ID"];
    return answer;
}

nlohmann::json RechargeRoutes::confirm(const RequestParams& params) {
    long long id = params.integer("O_ID");
    nlohmann::json* order = RechargeOrders(state_).byId(id);
    if (order == nullptr) {
        throw Refusal("订单不存在");
    }
    // An order still in "created" is refused, so a confirmation cannot stand in for a payment.
    if ((*order)["state"] != RechargeOrders::kPaid) {
        throw Refusal("订单未支付");
    }
    // The payment credited the balance already; a confirmation, or a repeat of it, only tells the
    // service that the client saw the outcome.
    (*order)["confirmations"].push_back(
        {{"returnMsg", params.optionalText("returnMsg").value_or("")},
         {"giftamount", params.optionalText("giftamount").value_or("")}});
    return Envelope::result(Envelope::kSuccess, "充值成功");
}

nlohmann::json& RechargeRoutes::createOrder(const RequestParams& params, const char* channel) {
    long long userId = params.integer("puid");
    // Called only for its refusal of an unknown user, so no order is made for one.
    AccountTable(state_, AccountKeys::personal()).byId(userId);
    // Up to six integer digits and at most two decimals: "100", "0.5" and "99.99" match, while
    // "1e3", "-5" and "1.234" do not; "0.00" matches and is then refused by the check below.
    static const std::regex kAmount(R"([0-9]{1,6}(\.[0-9]{1,2})?)");
    const std::string& amount = params.text("amount");
    auto cents = std::regex_match(amount, kAmount) ? Money::parse(amount) : std::nullopt;
    if (!cents || *cents <= 0) {
        throw Refusal("充值金额不正确");
    }
    PaymentSettings settings(state_.setting("paymentPlatform"));
    // The cap comes from the payment settings, and the message quotes it in the settings' own
    // text.
    if (*cents > settings.maxRechargeCents()) {
        throw Refusal("单次充值金额不能超过" + settings.maxRechargeText() + "元");
    }
    return RechargeOrders(state_).create(userId, channel, *cents,
                                         params.optionalText("giftamount").value_or(""));
}

}  // namespace service
