/*
 * Implements the chat SDK as statics over one process-wide State guarded by a mutex. It holds
 * registration, the installed override, recent requests, weak handles on sessions under way,
 * scripted outcomes and a delivery generation. sendReq() needs registerApp() first; it creates a
 * ChatPaySession, records it and starts it with the next scripted outcome, if any. handleOpenURL()
 * turns a return URL into a ChatResponse, and deliver() posts it to the main run loop. There it is
 * dropped if resetForTesting() has bumped the generation in the meantime.
 */
#include "pay/ChatApi.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "foundation/Log.h"
#include "foundation/RecentRecord.h"
#include "foundation/RunLoop.h"
#include "foundation/Text.h"
#include "foundation/Url.h"
#include "pay/ChatPaySession.h"
#include "pay/ScriptedOutcomes.h"

namespace pay {

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> appId;
    std::optional<std::string> description;
    std::optional<bool> installed;
    foundation::RecentRecord<PayReq> sent;
    std::vector<std::weak_ptr<PaymentSession>> sessions;
    ScriptedOutcomes outcomes;
    // Deliveries carry the generation they were made in; a reset makes the pending ones stale.
    std::uint64_t generation = 0;
};

// A function-local static, built on first use and shared by every caller.
State& state() {
    static State s;
    return s;
}

}  // namespace

// Always answers true; a second call replaces the id and description.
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

// An override from setInstalled() wins; otherwise the environment is read again on every call,
// never cached.
bool ChatApi::isInstalled() {
    {
        std::lock_guard lock(state().mutex);
        if (state().installed) {
            return *state().installed;
        }
    }
    const char* chatApp = std::getenv("ONDREL_CHAT_APP");
    // Unset, or any value other than "absent", counts as installed.
    return !chatApp || std::strcmp(chatApp, "absent") != 0;
}

void ChatApi::setInstalled(bool installed) {
    std::lock_guard lock(state().mutex);
    state().installed = installed;
}

bool ChatApi::sendReq(const PayReq& request) {
    // Both getters take the mutex themselves, so they must be called without holding it, since
    // std::mutex is not recursive.
    auto appId = registeredAppId();
    if (!appId || !isInstalled()) {
        foundation::Log::write(appId ? "ChatApi: the chat application is not installed"
                                     : "ChatApi: sendReq before registerApp");
        return false;
    }
    auto session = std::make_shared<ChatPaySession>(*appId, request);
    {
        std::lock_guard lock(state().mutex);
        state().sent.add(request);
        // Expired sessions are pruned on each send, so the list grows only with sessions still
        // alive.
        std::erase_if(state().sessions, [](const auto& weak) { return weak.expired(); });
        state().sessions.push_back(session);
    }
    // Started outside the lock; the work start() posts holds the session strongly, while this list
    // keeps only weak references.
    session->start(ChatPaySession::kTitle, state().outcomes.next());
    return true;
}

std::vector<PayReq> ChatApi::sentRequests() {
    std::lock_guard lock(state().mutex);
    return state().sent.entries();
}

void ChatApi::queueOutcome(PaymentOutcome outcome) {
    state().outcomes.queue(outcome);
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
        // A missing ret reads as -1, the failed code, so an answer without a code counts as a
        // failure.
        response.errorCode = foundation::Text::intValue(url->queryValue("ret").value_or("-1"));
        response.errorText = url->queryValue("errStr").value_or("");
        response.prepayId = url->queryValue("prepayid").value_or("");
    } else if (url->host() != "msg") {
        return false;
    }
    deliver(response, std::move(delegate));
    return true;
}

void ChatApi::deliver(const ChatResponse& response, std::weak_ptr<ChatApiDelegate> delegate) {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(state().mutex);
        // The generation is sampled when posting and compared again inside the posted work; that
        // comparison is what lets a reset in between cancel the delivery.
        generation = state().generation;
    }
    // The main run loop holds only a weak reference: a delegate gone by then gets nothing, and a
    // delivery still pending as the application ends is dropped with the loop's work.
    foundation::RunLoop::main().post([response, generation, delegate = std::move(delegate)] {
        {
            // The lock is released before onResp runs, so the delegate may call back into ChatApi.
            std::lock_guard lock(state().mutex);
            if (generation != state().generation) {
                return;
            }
        }
        if (auto receiver = delegate.lock()) {
            receiver->onResp(response);
        }
    });
}

void ChatApi::resetForTesting() {
    std::vector<std::weak_ptr<PaymentSession>> sessions;
    {
        std::lock_guard lock(state().mutex);
        // Bumping the generation makes every delivery posted before this call return without
        // reaching its delegate.
        ++state().generation;
        state().appId.reset();
        state().description.reset();
        state().installed.reset();
        state().sent.clear();
        // Sessions are swapped out under the lock and withdrawn after it is released, so the panel
        // work in withdraw() runs without the mutex held.
        sessions.swap(state().sessions);
    }
    for (const auto& weak : sessions) {
        if (auto session = weak.lock()) {
            session->withdraw();
        }
    }
    // ScriptedOutcomes has its own mutex, so it is cleared outside State's.
    state().outcomes.clear();
}

}  // namespace pay
