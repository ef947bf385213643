#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pay/PayReq.h"
#include "pay/PaymentOutcome.h"

namespace pay {

// A response of the chat application, handed back when it reopens this application.
struct ChatResponse {
    enum class Kind { Payment, Message };
    Kind kind = Kind::Message;
    int errorCode = 0;
    std::string errorText;
    // The prepay id of the pay request a payment response answers; empty when the chat
    // application did not say.
    std::string prepayId;
};

class ChatApiDelegate {
  public:
    virtual ~ChatApiDelegate() = default;
    virtual void onResp(const ChatResponse& response) = 0;
};

// The chat application's SDK, with a stand-in of the chat application behind it. The application
// registers once at launch. A pay request goes to the chat application, which asks the person in
// its panel "微信支付（模拟）", settles a confirmed payment with the payment platform, and
// reopens this application with the outcome (ChatPaySession). When the chat application reopens
// it with a URL, the SDK decodes the URL and hands the response to the delegate on a later turn
// of the main run loop, so the delegate is only ever used, and released, on the main thread.
class ChatApi {
  public:
    ChatApi() = delete;

    static bool registerApp(const std::string& appId, const std::string& description);
    static std::optional<std::string> registeredAppId();
    static std::optional<std::string> registeredDescription();

    // Answers whether the URL was the SDK's own ("<appId>://pay/?ret=<code>&errStr=<text>" for a
    // payment, with "&prepayid=<id>" naming the request it answers; "<appId>://msg/..." for a
    // shared message). The response reaches the delegate on a later turn of the main run loop,
    // if the delegate is still alive then. Main thread.
    static bool handleOpenURL(const std::string& url, std::weak_ptr<ChatApiDelegate> delegate);

    // Hands the request to the chat application; false when the application is not registered
    // or the chat application is not installed. Main thread. The outcome never arrives inside
    // this call: the chat application takes the payment on a later turn of the main run loop,
    // and each request accepted gets exactly one outcome.
    static bool sendReq(const PayReq& request);

    // Whether the chat application is on this device: yes, unless ONDREL_CHAT_APP is "absent"
    // or a test said otherwise.
    static bool isInstalled();
    static void setInstalled(bool installed);

    // Test seams: the latest requests accepted (a few, however long the run); an outcome for the
    // next request accepted, taken instead of asking the person (ONDREL_PAY_OUTCOME does the same
    // for every request when no outcome is queued); deliver a response as if the chat application
    // sent it, through the main run loop; forget everything, withdrawing the payments under way and
    // dropping the deliveries not yet made.
    static std::vector<PayReq> sentRequests();
    static void queueOutcome(PaymentOutcome outcome);
    static void deliver(const ChatResponse& response, std::weak_ptr<ChatApiDelegate> delegate);
    static void resetForTesting();
};

}  // namespace pay
