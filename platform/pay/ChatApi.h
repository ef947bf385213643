#pragma once

#include <memory>
#include <optional>
#include <string>

namespace pay {

// A response of the chat application, handed back when it reopens this application.
struct ChatResponse {
    enum class Kind { Payment, Message };
    Kind kind = Kind::Message;
    int errorCode = 0;
    std::string errorText;
};

class ChatApiDelegate {
  public:
    virtual ~ChatApiDelegate() = default;
    virtual void onResp(const ChatResponse& response) = 0;
};

// The chat application's SDK. The application registers once at launch; when the chat
// application reopens it with a URL, the SDK decodes the URL and hands the response to the
// delegate on the SDK's own thread, as the real SDK does.
class ChatApi {
  public:
    ChatApi() = delete;

    static bool registerApp(const std::string& appId, const std::string& description);
    static std::optional<std::string> registeredAppId();
    static std::optional<std::string> registeredDescription();

    // Answers whether the URL was the SDK's own ("<appId>://pay/?ret=<code>&errStr=<text>" for a
    // payment, "<appId>://msg/..." for a shared message). A response is delivered on a thread of
    // the SDK to the delegate, which must still be alive then.
    static bool handleOpenURL(const std::string& url, std::weak_ptr<ChatApiDelegate> delegate);

    // Test seams: deliver a response as if the chat application sent it, on the SDK's thread;
    // wait until every delivery has run; forget everything.
    static void deliver(const ChatResponse& response, std::weak_ptr<ChatApiDelegate> delegate);
    static void waitForDeliveries();
    static void resetForTesting();
};

}  // namespace pay
