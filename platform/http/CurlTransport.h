#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "http/CurlHandlePool.h"
#include "http/CurlMulti.h"
#include "http/Transport.h"

namespace http {

class CurlTransfer;

// Carries requests with libcurl on the main run loop (see CurlMulti): a request sent on the main
// thread starts at once, and its answer is read and completed on the main thread as soon as the
// server's bytes arrive, so a round trip wakes no thread but the server's. Easy handles are kept
// for the next requests. Redirects are not followed.
//
// A request that changes something (Effect::Changes) reaches the server at most once: it goes out
// on a new connection and is never sent again. One that reads goes out on a kept connection when
// there is one, and is sent once more when that connection dies before a byte of the answer.
//
// `send` and `cancel` may still be called from other threads: the work is then posted to the main
// run loop, in order. Requests still in flight when the transport is destroyed are dropped without
// a completion. The transport is destroyed on the main thread, and not from its own completions.
class CurlTransport : public Transport {
  public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    RequestId send(Request request, Completion completion) override;
    // Progress is reported on the main thread.
    RequestId sendWithProgress(Request request, Completion completion, Progress progress) override;
    void cancel(RequestId id) override;

  private:
    // Whether work can be done right here: on the main thread, outside curl's callbacks, and with
    // no earlier work of another thread still queued (which must go first).
    bool canActNow() const;
    void start(std::unique_ptr<CurlTransfer> transfer);
    // Starts what other threads sent, in order.
    void startIncoming();
    void stop(RequestId id);
    void finish(const std::vector<CurlMulti::Finished>& finished);
    // Starts a reading transfer lost on a kept connection once more; false when it cannot be.
    bool resend(CurlTransfer& transfer);

    std::atomic<RequestId> nextId_{1};
    // Sent from other threads and not started yet, under the mutex.
    mutable std::mutex incomingMutex_;
    std::deque<std::unique_ptr<CurlTransfer>> incoming_;
    CurlHandlePool handles_;
    CurlMulti multi_;
    std::map<RequestId, std::unique_ptr<CurlTransfer>> active_;
    // Work posted from other threads holds this weakly, so that it is dropped once the transport
    // is gone.
    std::shared_ptr<CurlTransport*> self_;
};

}  // namespace http
