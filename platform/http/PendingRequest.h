#pragma once

#include <functional>
#include <memory>

#include "foundation/RunLoop.h"
#include "http/Transport.h"

namespace http {

// The client's side of one request in flight. It ends exactly once: by the transport's answer, by
// its timeout on the main run loop's clock, or by a cancellation; whatever comes later is dropped.
// It lives on the main thread. The run loop owns it through its timeout timer, so it outlives the
// client that sent it, and dropping the run loop's work (between tests) drops it too.
class PendingRequest {
  public:
    using Completion = std::function<void(Result)>;
    using Progress = Transport::Progress;

    // Sends the request through the transport and arms the timeout; `progress`, when set, hears
    // of the answer's arrival on the main thread until the request ends.
    static std::shared_ptr<PendingRequest> start(const std::shared_ptr<Transport>& transport,
                                                 Request request, Completion completion,
                                                 Progress progress = nullptr);

    PendingRequest(std::weak_ptr<Transport> transport, Completion completion);
    ~PendingRequest();
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;

    // Ends the request with the transport's answer.
    void finish(Result result);
    // Hands the latest progress of the transport to the sender, unless the request has ended.
    void report(std::int64_t received, std::int64_t expected);
    // Ends the request as cancelled; the completion learns it through the main run loop.
    void cancel();
    bool isFinished() const { return finished_; }

  private:
    void expire();
    // Marks the request ended and hands back the completion; stops the transport's work on it
    // when the transport has not answered.
    Completion end(bool stopsTransport);
    void stopTransport();

    std::weak_ptr<Transport> transport_;
    RequestId transportId_ = 0;
    bool sent_ = false;
    Completion completion_;
    Progress progress_;
    std::weak_ptr<foundation::Timer> timeout_;
    bool finished_ = false;
};

}  // namespace http
