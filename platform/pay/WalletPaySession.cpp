/*
 * Reads quoted fields out of a wallet order text, shows its total fee in the panel, settles the
 * payment through PaymentPlatform, and builds the safepay return URL either from the platform's
 * answer or from an outcome decided locally.
 */
#include "pay/WalletPaySession.h"

#include "foundation/Text.h"
#include "pay/PaymentPlatform.h"

namespace pay {

std::string WalletPaySession::orderValue(const std::string& orderString, const std::string& key) {
    std::string marker = key + "=\"";
    // A match counts only at the start of the text or right after '&', so for key total_fee a
    // field such as sub_total_fee="1" is skipped; in `a=1&total_fee="9.90"` the result is 9.90,
    // and an unclosed quote gives an empty value.
    for (auto at = orderString.find(marker); at != std::string::npos;
         at = orderString.find(marker, at + 1)) {
        if (at == 0 || orderString[at - 1] == '&') {
            auto start = at + marker.size();
            auto end = orderString.find('"', start);
            return end == std::string::npos ? "" : orderString.substr(start, end - start);
        }
    }
    return {};
}

void WalletPaySession::describe(std::function<void(std::string message)> done) {
    auto fee = orderValue(orderString_, "total_fee");
    done(fee.empty() ? std::string() : "¥" + fee);
}

void WalletPaySession::settle(Reopen reopen) {
    PaymentPlatform::payWallet(
        orderString_, [this, self = shared_from_this(),
                       reopen = std::move(reopen)](const PaymentPlatform::WalletAnswer& answer) {
            reopen(returnURL(answer.resultStatus, answer.result, answer.memo));
        });
}

std::string WalletPaySession::returnURL(PaymentOutcome outcome) const {
    using Answer = PaymentPlatform::WalletAnswer;
    // Every outcome other than Cancelled is reported with the failed status.
    if (outcome == PaymentOutcome::Cancelled) {
        return returnURL(Answer::kCancelled, "", "用户中途取消");
    }
    return returnURL(Answer::kFailed, "", PaymentAppPanel::kFailTitle);
}

std::string WalletPaySession::returnURL(const std::string& status, const std::string& result,
                                        const std::string& memo) const {
    using foundation::Text;
    return scheme_ + "://safepay/?resultStatus=" + Text::percentEscape(status) +
           "&result=" + Text::percentEscape(result) + "&memo=" + Text::percentEscape(memo);
}

}  // namespace pay
