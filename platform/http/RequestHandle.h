#pragma once

#include <memory>

namespace http {

class PendingRequest;

// What the sender keeps of a request to cancel it later. Keeping a handle does not keep the
// request alive, and dropping it does not stop the request. Main thread only.
class RequestHandle {
  public:
    RequestHandle() = default;
    explicit RequestHandle(std::weak_ptr<PendingRequest> pending) : pending_(std::move(pending)) {}

    // Ends the request with a Cancelled error (delivered through the main run loop) unless it has
    // ended already; a late answer is then dropped.
    void cancel() const;
    // Whether the request has ended, by any cause; an empty handle has.
    bool isFinished() const;

  private:
    std::weak_ptr<PendingRequest> pending_;
};

}  // namespace http
