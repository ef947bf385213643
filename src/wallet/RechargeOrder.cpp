/*
 * Builds the order the wallet application is asked to pay for a balance recharge: merchant,
 * product and service fields are fixed, and only the trade number and amount change from one
 * attempt to the next.
 */
#include "wallet/RechargeOrder.h"

#include "wallet/MerchantConfig.h"

namespace wallet {

Order makeRechargeOrder(std::string tradeNO, std::string amount) {
    Order order;
    order.partner = std::string(MerchantConfig::kPartner);
    order.seller = std::string(MerchantConfig::kSeller);
    order.tradeNO = std::move(tradeNO);
    order.productName = "Velqor专车";
    order.productDescription = "Velqor专车充值";
    // The amount stays the chosen decimal text, unrounded, so the signed total is the one chosen.
    order.amount = std::move(amount);
    order.notifyURL = std::string(MerchantConfig::kNotifyURL);
    order.service = "mobile.securitypay.pay";
    order.paymentType = "1";
    order.inputCharset = "utf-8";
    order.itBPay = "30m";
    order.showUrl = std::string(MerchantConfig::kShowURL);
    return order;
}

}  // namespace wallet
