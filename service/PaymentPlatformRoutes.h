#pragma once

#include <nlohmann/json.hpp>

#include "service/RequestParams.h"
#include "service/RouteGroup.h"
#include "service/ServiceState.h"

namespace service {

// The stand-in payment platform that the application's payment stand-ins settle through, on the
// API port under "/_pay/". It checks what the chat application and the wallet application send,
// marks the recharge order paid and credits the balance, once, under the service's lock. Its
// paths are written to the request log as server "pay".
//
//   POST /_pay/chat/pay     appid, partnerid, prepayid, package, noncestr, timestamp, sign
//                           -> {"ret": 0}; refusals {"ret": -1, "errStr": "签名错误" (the sign
//                           does not match the fields), "订单不存在", "订单已支付"}
//   POST /_pay/wallet/pay   orderString: the order text, &sign="...", &sign_type="RSA"
//                           -> {"resultStatus": "9000", "result": orderString +
//                           &success="true", "memo": ""}; refusals {"resultStatus": "4000",
//                           "memo": "签名错误", "商户信息不符", "订单不存在", "订单已支付",
//                           "金额不符"}
//   GET  /_pay/chat/order   prepayid -> {"amount": "300.00"}, for the chat application's panel
//
// The wallet text is verified with SHA-1 and RSA PKCS #1 v1.5 against the merchant's public key;
// "partner", "seller_id" and "service" ("mobile.securitypay.pay") must be the merchant's, and
// "total_fee" the order's amount, compared in cents. The test hook GET /_pay/payments (not
// logged) lists every recharge order in full, with its payment text and whether its signature
// was valid.
class PaymentPlatformRoutes : public RouteGroup {
  public:
    explicit PaymentPlatformRoutes(ServiceState& state) : state_(state) {}

    void addTo(ApiRouter& router) override;

  private:
    nlohmann::json chatPay(const RequestParams& params);
    nlohmann::json walletPay(const RequestParams& params);
    nlohmann::json chatOrder(const RequestParams& params);
    nlohmann::json payments();

    // Why a wallet payment text may not pay the order it names; "" when it may, with `order`
    // the recharge order to pay.
    std::string walletRefusal(const std::string& text, nlohmann::json*& order);

    ServiceState& state_;
};

}  // namespace service
