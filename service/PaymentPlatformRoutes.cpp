#include "service/PaymentPlatformRoutes.h"

#include <map>

#include "service/ApiRouter.h"
#include "service/Money.h"
#include "service/PaymentSettings.h"
#include "service/RechargeOrders.h"
#include "service/RsaSignature.h"
#include "service/WalletPaymentText.h"

namespace service {

namespace {

// The fields that the chat sign covers; a missing one enters the sign as an empty text.
const char* const kChatFields[] = {"appid",     "noncestr", "package",
                                   "partnerid", "prepayid", "timestamp"};

nlohmann::json chatRefusal(const std::string& message) {
    return {{"ret", -1}, {"errStr", message}};
}

nlohmann::json walletRefused(const std::string& memo) {
    return {{"resultStatus", "4000"}, {"memo", memo}};
}

}  // namespace

void PaymentPlatformRoutes::addTo(ApiRouter& router) {
    router.platform("POST", "/_pay/chat/pay",
                    [this](const RequestParams& params) { return chatPay(params); });
    router.platform("POST", "/_pay/wallet/pay",
                    [this](const RequestParams& params) { return walletPay(params); });
    router.platform("GET", "/_pay/chat/order",
                    [this](const RequestParams& params) { return chatOrder(params); });
    router.hook("GET", "/_pay/payments", [this](const RequestParams&) { return payments(); });
}

nlohmann::json PaymentPlatformRoutes::chatPay(const RequestParams& params) {
    PaymentSettings settings(state_.setting("paymentPlatform"));
    std::map<std::string, std::string> fields;
    for (const char* key : kChatFields) {
        fields[key] = params.optionalText(key).value_or("");
    }
    if (params.optionalText("sign").value_or("") != settings.chatSign(fields)) {
        return chatRefusal("签名错误");
    }
    RechargeOrders orders(state_);
    nlohmann::json* order = orders.byPrepayId(fields["prepayid"]);
    if (order == nullptr) {
        return chatRefusal("订单不存在");
    }
    // A false answer from pay is refused as an order already paid.
    if (!orders.pay(*order)) {
        return chatRefusal("订单已支付");
    }
    return {{"ret", 0}};
}

nlohmann::json PaymentPlatformRoutes::walletPay(const RequestParams& params) {
    std::string text = params.optionalText("orderString").value_or("");
    nlohmann::json* order = nullptr;
    // walletRefusal sets order only when it finds one; the check below reads *order only after an
    // empty refusal, when order has been set.
    std::string refusal = walletRefusal(text, order);
    // The check and the payment run under the service's lock, so the order is still unpaid.
    if (!refusal.empty() || !RechargeOrders(state_).pay(*order)) {
        return walletRefused(refusal.empty() ? "订单已支付" : refusal);
    }
    return {{"resultStatus", "9000"}, {"result", text + "&success=\"true\""}, {"memo", ""}};
}

std::string PaymentPlatformRoutes::walletRefusal(const std::string& text, nlohmann::json*& order) {
    PaymentSettings settings(state_.setting("paymentPlatform"));
    auto payment = WalletPaymentText::parse(text);
    if (!payment) {
        return "签名错误";
    }
    auto id = RequestParams::parseInteger(payment->field("out_trade_no"));
    // A missing or non-integer out_trade_no leaves order null, and the later checks refuse it.
    order = id ? RechargeOrders(state_).byId(*id) : nullptr;
    bool valid = payment->signType() == "RSA" &&
                 RsaSignature::verifies(settings.merchantPublicKey(), payment->signedContent(),
                                        payment->signature());
    // The attempt is noted before the signature verdict is acted on, so an unpaid order records
    // even a text whose signature fails.
    if (order != nullptr && (*order)["state"] == RechargeOrders::kCreated) {
        // The latest attempt on an unpaid order, for the payment hook.
        (*order)["paymentText"] = text;
        (*order)["signatureValid"] = valid;
    }
    if (!valid) {
        return "签名错误";
    }
    // The checks run in a fixed order: signature, merchant fields, order existence and channel,
    // paid state, then amount. A text that fails several checks gets the earliest refusal.
    if (payment->field("partner") != settings.walletPartner() ||
        payment->field("seller_id") != settings.walletSeller() ||
        payment->field("service") != "mobile.securitypay.pay") {
        return "商户信息不符";
    }
    if (order == nullptr || (*order)["channel"] != "wallet") {
        return "订单不存在";
    }
    if ((*order)["state"] != RechargeOrders::kCreated) {
        return "订单已支付";
    }
    auto fee = Money::parse(payment->field("total_fee"));
    // total_fee is parsed into cents and compared with amountCents, so a fee of 300.01 against
    // 30000 cents, or one that does not parse, is refused as a mismatch.
    return fee && *fee == (*order)["amountCents"].get<long long>() ? "" : "金额不符";
}

nlohmann::json PaymentPlatformRoutes::chatOrder(const RequestParams& params) {
    nlohmann::json* order =
        RechargeOrders(state_).byPrepayId(params.optionalText("prepayid").value_or(""));
    if (order == nullptr) {
        return chatRefusal("订单不存在");
    }
    return {{"amount", (*order)["amount"]}};
}

nlohmann::json PaymentPlatformRoutes::payments() {
    return RechargeOrders(state_).all();
}

}  // namespace service
