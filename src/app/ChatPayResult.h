#pragma once

#include <string>

namespace app {

// What "ORDER_PAY_NOTIFICATION" carries: the chat application's answer to one pay request.
struct ChatPayResult {
    static constexpr const char* kNotification = "ORDER_PAY_NOTIFICATION";
    static constexpr const char* kSuccess = "success";
    static constexpr const char* kFail = "fail";

    // kSuccess when the payment was taken, else kFail.
    std::string status;
    // The prepay id of the request answered; empty when the chat application did not say.
    std::string prepayId;

    bool succeeded() const { return status == kSuccess; }
};

}  // namespace app
