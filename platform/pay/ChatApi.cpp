#include "pay/ChatApi.h"

#include <mutex>
#include <thread>
#include <vector>

#include "foundation/Text.h"
#include "foundation/Url.h"

namespace pay {

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> appId;
    std::optional<std::string> description;
    std::vector<std::thread> deliveries;

    ~State() { joinAll(); }

    void joinAll() {
        std::vector<std::thread> running;
        {
            std::lock_guard lock(mutex);
            running.swap(deliveries);
        }
        for (auto& thread : running) {
            thread.join();
        }
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool ChatApi::registerApp(const std::string& appId, const std::string& description) {
    std::lock_guard lock(state().mutex);
    state().appId = appId;
    state().description = description;
    return true;
}

std::optional<std::string> ChatApi::registeredAppId() {
    std::lock_guard lock(state().mutex);
    return state().appId;
}

std::optional<std::string> ChatApi::registeredDescription() {
    std::lock_guard lock(state().mutex);
    return state().description;
}

bool ChatApi::handleOpenURL(const std::string& text, std::weak_ptr<ChatApiDelegate> delegate) {
    auto url = foundation::Url::parse(text);
    auto appId = registeredAppId();
    if (!url || !appId || url->scheme() != *appId) {
        return false;
    }
    ChatResponse response;
    if (url->host() == "pay") {
        response.kind = ChatResponse::Kind::Payment;
        response.errorCode = foundation::Text::intValue(url->queryValue("ret").value_or("-1"));
        response.errorText = url->queryValue("errStr").value_or("");
    } else if (url->host() != "msg") {
        return false;
    }
    deliver(response, std::move(delegate));
    return true;
}

void ChatApi::deliver(const ChatResponse& response, std::weak_ptr<ChatApiDelegate> delegate) {
    std::lock_guard lock(state().mutex);
    state().deliveries.emplace_back([response, delegate = std::move(delegate)] {
        if (auto receiver = delegate.lock()) {
            receiver->onResp(response);
        }
    });
}

void ChatApi::waitForDeliveries() {
    state().joinAll();
}

void ChatApi::resetForTesting() {
    state().joinAll();
    std::lock_guard lock(state().mutex);
    state().appId.reset();
    state().description.reset();
}

}  // namespace pay
