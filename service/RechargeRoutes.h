#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The recharge of a personal user's balance, as the recharge screen asks for it. The payment
// itself is made on the payment platform (PaymentPlatformRoutes), which alone credits the balance.
//
//   GET  PersonalUser/GetPresetruleSetting  -> bare array of the gift rules {PRS_ID,
//                                           PRS_GIFTAMOUNT, PRS_WHETHERTOGIVEAWAY}
//   POST PersonalUser/GetUnifiedOrderResult puid, amount, giftamount -> Code 1 "下单成功", O_ID
//                                           (a number) and the chat pay request: appid,
//                                           partnerid, prepayid, noncestr, package "Sign=WXPay",
//                                           timestamp (text), sign
//   POST PersonalUser/GetPaymentOrderNo     puid, amount, giftamount -> Code 1 "获取订单号成功",
//                                           O_ID (the wallet payment's trade number)
//   POST PersonalUser/RechargeAmount        O_ID, returnMsg, giftamount -> Code 1 "充值成功" for a
//                                           paid order, every time, without a credit; Code 0
//                                           "订单未支付" before the payment
//
// The amount is decimal yuan with at most two decimals, above 0 ("充值金额不正确") and at most
// the platform's largest recharge ("单次充值金额不能超过50000元"); an unknown user is refused
// with "用户不存在". The gift is the service's own (GiftRules); "giftamount" is only recorded.
class RechargeRoutes : public RouteGroup {
  public:
    explicit RechargeRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json giftRules();
    nlohmann::json chatOrder(const RequestParams& params);
    nlohmann::json walletOrder(const RequestParams& params);
    nlohmann::json confirm(const RequestParams& params);

    // A new order of the channel after the user and amount checks.
    nlohmann::json& createOrder(const RequestParams& params, const char* channel);

    ServiceState& state_;
};

}  // namespace service
