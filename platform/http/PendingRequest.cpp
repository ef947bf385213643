#include "http/PendingRequest.h"

namespace http {

std::shared_ptr<PendingRequest> PendingRequest::start(const std::shared_ptr<Transport>& transport,
                                                      Request request, Completion completion) {
    auto pending = std::make_shared<PendingRequest>(transport, std::move(completion));
    pending->timeout_ = foundation::RunLoop::main().scheduleTimer(
        request.effectiveTimeoutSeconds(), false,
        [pending](foundation::Timer&) { pending->expire(); });
    std::weak_ptr<PendingRequest> weak = pending;
    // The transport may answer on any thread; the answer is handed over on the main thread, where
    // the request may have ended meanwhile.
    pending->transportId_ = transport->send(std::move(request), [weak](Result result) {
        foundation::RunLoop::main().post([weak, result = std::move(result)]() mutable {
            if (auto alive = weak.lock()) {
                alive->finish(std::move(result));
            }
        });
    });
    pending->sent_ = true;
    return pending;
}

PendingRequest::PendingRequest(std::weak_ptr<Transport> transport, Completion completion)
    : transport_(std::move(transport)), completion_(std::move(completion)) {}

PendingRequest::~PendingRequest() {
    // Destroyed unfinished only when the run loop dropped its timer (a reset between tests): the
    // transport has no one left to answer.
    if (!finished_) {
        stopTransport();
    }
}

void PendingRequest::finish(Result result) {
    if (finished_) {
        return;
    }
    if (auto completion = end(false)) {
        completion(std::move(result));
    }
}

void PendingRequest::expire() {
    if (finished_) {
        return;
    }
    if (auto completion = end(true)) {
        completion(Error(ErrorCode::TimedOut));
    }
}

void PendingRequest::cancel() {
    if (finished_) {
        return;
    }
    // Posted, so that the caller of cancel is never re-entered by its own completion.
    if (auto completion = end(true)) {
        foundation::RunLoop::main().post(
            [completion = std::move(completion)] { completion(Error(ErrorCode::Cancelled)); });
    }
}

PendingRequest::Completion PendingRequest::end(bool stopsTransport) {
    finished_ = true;
    if (auto timer = timeout_.lock()) {
        timer->invalidate();
    }
    if (stopsTransport) {
        stopTransport();
    }
    return std::exchange(completion_, nullptr);
}

void PendingRequest::stopTransport() {
    if (!sent_) {
        return;
    }
    if (auto transport = transport_.lock()) {
        transport->cancel(transportId_);
    }
}

}  // namespace http
