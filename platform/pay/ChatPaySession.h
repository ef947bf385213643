#pragma once

#include <string>

#include "pay/PayReq.h"
#include "pay/PaymentSession.h"

namespace pay {

// A payment in the chat application's stand-in. Its panel shows the amount the platform holds
// for the prepared payment; it reopens this application with
// "<appId>://pay/?returnKey=&ret=<code>&errStr=<text>&prepayid=<id>": 0 paid, -1 failed or
// refused by the platform, -2 cancelled; the prepay id names the request the outcome answers.
class ChatPaySession : public PaymentSession {
  public:
    static constexpr const char* kTitle = "微信支付（模拟）";
    static constexpr const char* kSourceApplication = "ondrel.stand-in.chat";

    ChatPaySession(std::string appId, PayReq request)
        : appId_(std::move(appId)), request_(std::move(request)) {}

  protected:
    void describe(std::function<void(std::string message)> done) override;
    void settle(Reopen reopen) override;
    std::string returnURL(PaymentOutcome outcome) const override;
    std::string sourceApplication() const override { return kSourceApplication; }

  private:
    std::string returnURL(int ret, const std::string& errStr) const;

    std::string appId_;
    PayReq request_;
};

}  // namespace pay
