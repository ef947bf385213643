#pragma once

#include <functional>
#include <optional>
#include <string>

#include "pay/PayReq.h"

namespace pay {

// The client of the payment platform that the stand-in payment applications settle payments
// with: the stand-in service's "_pay/" paths, which check the sign or signature, mark the
// service's order paid and credit the balance once. Completions run on the main thread, never
// inside the call; a failed request or an answer that cannot be read settles as a failure.
class PaymentPlatform {
  public:
    PaymentPlatform() = delete;

    // What the chat application hears back, with the codes it reopens this application with.
    struct ChatAnswer {
        static constexpr int kPaid = 0;
        static constexpr int kFailed = -1;
        static constexpr int kCancelled = -2;

        int ret = kFailed;
        std::string errStr;
    };
    // What the wallet application hears back, with the statuses it reopens this application
    // with; `result` is the settled order text of a paid one.
    struct WalletAnswer {
        static constexpr const char* kPaid = "9000";
        static constexpr const char* kFailed = "4000";
        static constexpr const char* kCancelled = "6000";

        std::string resultStatus;
        std::string result;
        std::string memo;
    };

    // ONDREL_PAY_URL when set; else "_pay/" beside the car service (ONDREL_SERVICE_URL); else
    // the service's default place. Always ends in "/".
    static std::string baseURL();

    // POST "chat/pay" with the request's fields under the chat application's id.
    static void payChat(const std::string& appId, const PayReq& request,
                        std::function<void(ChatAnswer)> done);
    // GET "chat/order": the amount of the prepared payment as decimal text, none when unknown.
    static void chatOrderAmount(const std::string& prepayId,
                                std::function<void(std::optional<std::string>)> done);
    // POST "wallet/pay" with the whole signed payment text.
    static void payWallet(const std::string& orderString, std::function<void(WalletAnswer)> done);
};

}  // namespace pay
