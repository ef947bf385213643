#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Notification.h"
#include "foundation/ObserverToken.h"
#include "models/WeiChatModel.h"
#include "pay/PayReq.h"
#include "wallet/RechargePayment.h"

namespace wallet {

// The chat application's payment ("微信支付"). The service prepares the whole pay request
// ("PersonalUser/GetUnifiedOrderResult"); it goes to the chat application, and the outcome comes
// back as "ORDER_PAY_NOTIFICATION" ("success" or "fail") when the chat application reopens this
// one.
//
// An outcome belongs to the request it answers, named by its prepay id: the payment keeps the
// attempts still waiting by prepay id, and an outcome that answers none of them (a stale one, or
// one that names no request) confirms nothing. It observes the notification from the first
// accepted request until every attempt has had its outcome, whichever screen is on top
// meanwhile: a payment never goes unconfirmed because the person looked at the gift rules while
// paying.
class ChatAppPayment : public RechargePayment {
  public:
    static constexpr const char* kOrderPath = "PersonalUser/GetUnifiedOrderResult";
    static constexpr const char* kPackage = "Sign=WXPay";

    explicit ChatAppPayment(std::weak_ptr<RechargePaymentHost> host);

    const char* orderPath() const override { return kOrderPath; }
    void handOver(const net::Json& answer, const RechargeAttempt& attempt) override;

    // The pay request of the last order answer; none before the first.
    const std::optional<models::WeiChatModel>& weichatModel() const { return weichatModel_; }
    // The chat application's pay request for the service's prepared one. The time stamp is read
    // as an unsigned 32-bit number, so that it stays right after 2038.
    static pay::PayReq payRequest(const models::WeiChatModel& model);

    // Hands the pay request to the chat application; when it is not installed, says so.
    void pay(const models::WeiChatModel& model, const RechargeAttempt& attempt);
    // The outcome of the attempt whose request it answers: "success" has it confirmed.
    void getOrderPayResult(const foundation::Notification& notification);

    bool isObserving() const { return observation_.isActive(); }
    std::size_t attemptsWaiting() const { return waiting_.size(); }

  private:
    struct Waiting {
        std::string prepayId;
        RechargeAttempt attempt;
    };

    std::optional<models::WeiChatModel> weichatModel_;
    std::vector<Waiting> waiting_;
    foundation::ObserverToken observation_;
};

}  // namespace wallet
