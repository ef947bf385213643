#include "http/PendingRequest.h"

#include <mutex>
#include <optional>
#include <utility>

namespace http {

namespace {

// Carries progress from the transport's thread to the main one. A transport may report far more
// often than the main run loop turns, so at most one hand-over is queued at a time and it carries
// the latest values when it runs.
class ProgressRelay : public std::enable_shared_from_this<ProgressRelay> {
  public:
    explicit ProgressRelay(std::weak_ptr<PendingRequest> pending) : pending_(std::move(pending)) {}

    void push(std::int64_t received, std::int64_t expected) {
        {
            std::lock_guard lock(mutex_);
            bool queued = latest_.has_value();
            latest_ = std::pair(received, expected);
            if (queued) {
                return;
            }
        }
        foundation::RunLoop::main().post([self = shared_from_this()] { self->handOver(); });
    }

  private:
    void handOver() {
        std::optional<std::pair<std::int64_t, std::int64_t>> latest;
        {
            std::lock_guard lock(mutex_);
            latest = std::exchange(latest_, std::nullopt);
        }
        auto pending = pending_.lock();
        if (pending && latest) {
            pending->report(latest->first, latest->second);
        }
    }

    std::weak_ptr<PendingRequest> pending_;
    std::mutex mutex_;
    std::optional<std::pair<std::int64_t, std::int64_t>> latest_;
};

}  // namespace

std::shared_ptr<PendingRequest> PendingRequest::start(const std::shared_ptr<Transport>& transport,
                                                      Request request, Completion completion,
                                                      Progress progress) {
    auto pending = std::make_shared<PendingRequest>(transport, std::move(completion));
    pending->timeout_ = foundation::RunLoop::main().scheduleTimer(
        request.effectiveTimeoutSeconds(), false,
        [pending](foundation::Timer&) { pending->expire(); });
    std::weak_ptr<PendingRequest> weak = pending;
    // The transport may answer on any thread; the answer is handed over on the main thread, where
    // the request may have ended meanwhile.
    Transport::Completion onAnswer = [weak](Result result) {
        foundation::RunLoop::main().post([weak, result = std::move(result)]() mutable {
            if (auto alive = weak.lock()) {
                alive->finish(std::move(result));
            }
        });
    };
    if (progress) {
        pending->progress_ = std::move(progress);
        auto relay = std::make_shared<ProgressRelay>(weak);
        pending->transportId_ =
            transport->sendWithProgress(std::move(request), std::move(onAnswer),
                                        [relay](std::int64_t received, std::int64_t expected) {
                                            relay->push(received, expected);
                                        });
    } else {
        pending->transportId_ = transport->send(std::move(request), std::move(onAnswer));
    }
    pending->sent_ = true;
    return pending;
}

void PendingRequest::report(std::int64_t received, std::int64_t expected) {
    if (!finished_ && progress_) {
        progress_(received, expected);
    }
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
    progress_ = nullptr;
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
