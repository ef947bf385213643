/*
 * Runs transfers on libcurl's multi handle from the main thread. Work that cannot run where it is
 * called, because it is on another thread or inside curl's callbacks, is queued and posted to the
 * main run loop in order. Started transfers live in active_ by id until finish reports them done,
 * a cancel stops them, or the transport is destroyed; their handles then go back to the pool.
 */
#include "http/CurlTransport.h"

#include "foundation/RunLoop.h"
#include "http/CurlTransfer.h"

namespace http {

CurlTransport::CurlTransport()
    : multi_([this](const auto& finished) { finish(finished); }),
      self_(std::make_shared<CurlTransport*>(this)) {}

CurlTransport::~CurlTransport() {
    // Dropped first, so that any start or cancel already posted finds the transport gone when it
    // runs.
    self_.reset();
    for (auto& [id, transfer] : active_) {
        multi_.remove(transfer->handle());
    }
    // The transfers go with their completions, uncalled.
    active_.clear();
}

RequestId CurlTransport::send(Request request, Completion completion) {
    return sendWithProgress(std::move(request), std::move(completion), nullptr);
}

RequestId CurlTransport::sendWithProgress(Request request, Completion completion,
                                          Progress progress) {
    RequestId id = nextId_++;
    auto transfer = std::make_unique<CurlTransfer>(id, std::move(request), std::move(completion),
                                                   std::move(progress), handles_.take());
    // On these two failures the completion runs before send returns, and the id is returned all
    // the same.
    if (!multi_.isValid()) {
        transfer->complete(Error(ErrorCode::Other, "The network library could not be started."));
        return id;
    }
    if (!transfer->isConfigured()) {
        transfer->complete(transfer->configurationFailure());
        return id;
    }
    // A main-thread send that comes while earlier sends are still queued is queued behind them, so
    // requests start in the order they were sent.
    if (canActNow()) {
        start(std::move(transfer));
        return id;
    }
    {
        std::lock_guard lock(incomingMutex_);
        incoming_.push_back(std::move(transfer));
    }
    foundation::RunLoop::main().post([self = std::weak_ptr(self_)] {
        if (auto alive = self.lock()) {
            (*alive)->startIncoming();
        }
    });
    return id;
}

void CurlTransport::startIncoming() {
    std::deque<std::unique_ptr<CurlTransfer>> incoming;
    {
        std::lock_guard lock(incomingMutex_);
        // Swapped out under the lock so that start runs unlocked; a transfer queued meanwhile
        // lands in the fresh queue with its own posted call.
        incoming.swap(incoming_);
    }
    for (auto& transfer : incoming) {
        start(std::move(transfer));
    }
}

void CurlTransport::cancel(RequestId id) {
    if (canActNow()) {
        stop(id);
        return;
    }
    foundation::RunLoop::main().post([self = std::weak_ptr(self_), id] {
        if (auto alive = self.lock()) {
            (*alive)->stop(id);
        }
    });
}

bool CurlTransport::canActNow() const {
    if (!foundation::RunLoop::main().isMainThread() || multi_.isDriving()) {
        return false;
    }
    std::lock_guard lock(incomingMutex_);
    return incoming_.empty();
}

void CurlTransport::start(std::unique_ptr<CurlTransfer> transfer) {
    CURLMcode code = multi_.add(transfer->handle());
    if (code != CURLM_OK) {
        transfer->complete(Error(ErrorCode::Other, curl_multi_strerror(code)));
        return;
    }
    RequestId id = transfer->id();
    active_.emplace(id, std::move(transfer));
}

void CurlTransport::stop(RequestId id) {
    // An unknown id (one already finished or never started) does nothing; a stopped transfer is
    // destroyed without its completion running.
    auto node = active_.extract(id);
    if (node) {
        multi_.remove(node.mapped()->handle());
        handles_.giveBack(node.mapped()->releaseHandle());
    }
}

void CurlTransport::finish(const std::vector<CurlMulti::Finished>& finished) {
    // Every id is read before any completion runs: a completion may cancel or send, and a handle
    // given back may be taken again at once.
    std::vector<std::pair<RequestId, CURLcode>> ended;
    ended.reserve(finished.size());
    for (const auto& done : finished) {
        ended.emplace_back(CurlTransfer::from(done.easy)->id(), done.code);
    }
    for (const auto& [id, code] : ended) {
        auto found = active_.find(id);
        // An earlier completion in this batch may have cancelled this one.
        if (found == active_.end()) {
            continue;
        }
        // When a resend cannot be set up, the transfer ends with the code it first failed with.
        if (found->second->shouldResend(code) && resend(*found->second)) {
            continue;
        }
        auto node = active_.extract(found);
        Result result = node.mapped()->result(code);
        handles_.giveBack(node.mapped()->releaseHandle());
        node.mapped()->complete(std::move(result));
    }
}

bool CurlTransport::resend(CurlTransfer& transfer) {
    return transfer.prepareResend() == CURLE_OK && multi_.add(transfer.handle()) == CURLM_OK;
}

}  // namespace http
