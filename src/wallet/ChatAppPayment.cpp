/*
 * Runs a recharge through the chat app's payment and passes the result back to the screen.
 * handOver maps the service answer to a WeiChatModel, and pay builds a PayReq and sends it. When
 * sending fails, a toast says the app is missing. Each sent request waits in waiting_ under its
 * prepay id with its attempt, and one notification observer stays active while anything waits.
 * getOrderPayResult matches a result to its waiting entry and removes it. It cancels the observer
 * once the list empties, then tells the host screen.
 */
#include "wallet/ChatAppPayment.h"

#include <algorithm>
#include <any>
#include <limits>

#include "app/ChatPayResult.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Text.h"
#include "models/Mapper.h"
#include "pay/ChatApi.h"

namespace wallet {

namespace {

constexpr const char* kPaidToast = "您已成功支付啦!";
constexpr const char* kFailedToast = "抱歉，您支付失败啦!";
constexpr const char* kNotInstalledToast = "抱歉，您没有安装微信，支付失败！";

// A negative value gives 0, and anything above 4294967295 is clamped to that value. For example,
// "123" gives 123 and "-5" gives 0.
std::uint32_t timeStampOf(const std::string& text) {
    std::int64_t seconds = foundation::Text::integerValue(text);
    if (seconds < 0) {
        return 0;
    }
    constexpr std::int64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(seconds > kLargest ? kLargest : seconds);
}

}  // namespace

ChatAppPayment::ChatAppPayment(std::weak_ptr<RechargePaymentHost> host)
    : RechargePayment(std::move(host)) {}

void ChatAppPayment::handOver(const net::Json& answer, const RechargeAttempt& attempt) {
    weichatModel_ = models::Mapper::object<models::WeiChatModel>(answer);
    pay(*weichatModel_, attempt);
}

pay::PayReq ChatAppPayment::payRequest(const models::WeiChatModel& model) {
    pay::PayReq request;
    request.partnerId = model.partnerid.value_or("");
    request.prepayId = model.prepayid.value_or("");
    request.nonceStr = model.noncestr.value_or("");
    request.timeStamp = timeStampOf(model.timestamp.value_or(""));
    request.package = kPackage;
    request.sign = model.sign.value_or("");
    return request;
}

void ChatAppPayment::pay(const models::WeiChatModel& model, const RechargeAttempt& attempt) {
    pay::PayReq request = payRequest(model);
    if (!pay::ChatApi::sendReq(request)) {
        if (auto screen = host()) {
            screen->showToast(kNotInstalledToast);
        }
        return;
    }
    waiting_.push_back({request.prepayId, attempt});
    // One observer serves every waiting payment. A second pay made while one waits is only added
    // to the list.
    if (!observation_.isActive()) {
        // The token lives in this payment, which the screen owns, so `this` outlives it.
        observation_ = foundation::NotificationCenter::defaultCenter().addObserver(
            app::ChatPayResult::kNotification,
            [this](const foundation::Notification& notification) {
                getOrderPayResult(notification);
            });
    }
}

void ChatAppPayment::getOrderPayResult(const foundation::Notification& notification) {
    const auto* result = std::any_cast<app::ChatPayResult>(&notification.object);
    // Notifications carrying another kind of object, or no prepay id, are ignored.
    if (!result || result->prepayId.empty()) {
        return;
    }
    auto answered = std::ranges::find(waiting_, result->prepayId, &Waiting::prepayId);
    // An unknown or already handled prepay id is ignored, so a repeated result is not reported
    // twice.
    if (answered == waiting_.end()) {
        return;
    }
    // The attempt is moved out before erase, because erase invalidates the iterator.
    RechargeAttempt attempt = std::move(answered->attempt);
    waiting_.erase(answered);
    if (waiting_.empty()) {
        observation_.cancel();
    }
    auto screen = host();
    // If the screen is gone, the entry is still removed but nothing is shown.
    if (!screen) {
        return;
    }
    if (result->succeeded()) {
        screen->showToast(kPaidToast);
        screen->paymentTaken(attempt, result->status);
    } else {
        screen->showToast(kFailedToast);
    }
}

}  // namespace wallet
