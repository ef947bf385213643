#include "http/HttpClient.h"

#include <mutex>

#include "foundation/RunLoop.h"
#include "http/CurlTransport.h"
#include "http/PendingRequest.h"

namespace http {

namespace {

struct DefaultTransportSlot {
    // The run loop is made first, so that it is destroyed after the slot: the default transport
    // watches its sockets on the run loop until the transport is gone.
    DefaultTransportSlot() { foundation::RunLoop::main(); }

    std::mutex mutex;
    std::shared_ptr<Transport> transport;
};

DefaultTransportSlot& defaultSlot() {
    static DefaultTransportSlot slot;
    return slot;
}

}  // namespace

HttpClient::HttpClient() : transport_(defaultTransport()) {}

HttpClient::HttpClient(std::shared_ptr<Transport> transport)
    : transport_(transport ? std::move(transport) : defaultTransport()) {}

RequestHandle HttpClient::send(Request request, Completion completion) const {
    return RequestHandle(
        PendingRequest::start(transport_, std::move(request), std::move(completion)));
}

RequestHandle HttpClient::send(Request request, Completion completion, Progress progress) const {
    return RequestHandle(PendingRequest::start(transport_, std::move(request),
                                               std::move(completion), std::move(progress)));
}

std::shared_ptr<Transport> HttpClient::defaultTransport() {
    auto& slot = defaultSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.transport) {
        slot.transport = std::make_shared<CurlTransport>();
    }
    return slot.transport;
}

void HttpClient::setDefaultTransport(std::shared_ptr<Transport> transport) {
    auto& slot = defaultSlot();
    std::shared_ptr<Transport> previous;
    {
        std::lock_guard lock(slot.mutex);
        previous = std::exchange(slot.transport, std::move(transport));
    }
    // The previous transport may be destroyed here, outside the lock; its open requests end by
    // their timeouts.
}

}  // namespace http
