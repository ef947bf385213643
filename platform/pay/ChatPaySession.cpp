/*
 * Fills in the chat variant of a payment session. The panel message is the order amount fetched
 * from the payment platform, and a confirmed payment settles through payChat. Every outcome
 * becomes a return URL carrying the code, the percent-escaped error text and the prepay id.
 */
#include "pay/ChatPaySession.h"

#include "foundation/Text.h"
#include "pay/PaymentPlatform.h"

namespace pay {

void ChatPaySession::describe(std::function<void(std::string message)> done) {
    PaymentPlatform::chatOrderAmount(
        request_.prepayId, [done = std::move(done)](std::optional<std::string> amount) {
            // Amount text "12.5" becomes "¥12.50"; an unknown amount leaves the message empty,
            // which hides the panel's message label.
            done(amount ? "¥" + foundation::Text::fixed(foundation::Text::doubleValue(*amount), 2)
                        : std::string());
        });
}

void ChatPaySession::settle(Reopen reopen) {
    PaymentPlatform::payChat(appId_, request_,
                             [this, self = shared_from_this(), reopen = std::move(reopen)](
                                 const PaymentPlatform::ChatAnswer& answer) {
                                 reopen(returnURL(answer.ret, answer.errStr));
                             });
}

// Only Failed and Cancelled reach here, because choose() sends Paid through settle() instead.
std::string ChatPaySession::returnURL(PaymentOutcome outcome) const {
    using Answer = PaymentPlatform::ChatAnswer;
    if (outcome == PaymentOutcome::Cancelled) {
        return returnURL(Answer::kCancelled, "用户取消支付");
    }
    return returnURL(Answer::kFailed, PaymentAppPanel::kFailTitle);
}

std::string ChatPaySession::returnURL(int ret, const std::string& errStr) const {
    return appId_ + "://pay/?returnKey=&ret=" + std::to_string(ret) +
           "&errStr=" + foundation::Text::percentEscape(errStr) +
           "&prepayid=" + foundation::Text::percentEscape(request_.prepayId);
}

}  // namespace pay
