#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/RecordedRequest.h"
#include "http/ScriptedAnswer.h"
#include "http/Transport.h"

namespace http {

// A transport for tests: it records every request and answers from a script instead of a network.
// Answers are queued for a path or for whatever request comes next; a request with no scripted
// answer is held unanswered, like one to a server that never replies. Answers reach the client
// when the test delivers them, or right away in Immediate mode (the client then still hands them
// over through the main run loop).
class ScriptedTransport : public Transport {
  public:
    enum class Delivery { OnDemand, Immediate };

    explicit ScriptedTransport(Delivery delivery = Delivery::OnDemand) : delivery_(delivery) {}

    // The answer for the next request to `path` (as RecordedRequest reads it); answers for one
    // path are used in the order they were queued.
    void enqueue(std::string path, ScriptedAnswer answer);
    // The answer for the next request whose path has no answer queued of its own.
    void enqueue(ScriptedAnswer answer);
    void setDelivery(Delivery delivery);

    // Hands over every answer that is waiting, in the order the requests were sent; answers how
    // many. Held requests stay open.
    std::size_t deliverAll();
    // Hands over the answer of one request, so tests can choose the order; false when that
    // request has no answer waiting.
    bool deliver(RequestId id);
    // Reports progress of an open request sent with progress, as a download under way does;
    // false when the request is not open or has no progress callback.
    bool deliverProgress(RequestId id, std::int64_t received, std::int64_t expected);

    // Every request sent, in order. Earlier entries stay valid while more arrive; read them on
    // the thread that sends.
    const std::deque<RecordedRequest>& requests() const { return requests_; }
    // Copies of the requests sent to `path`, in order.
    std::vector<RecordedRequest> requestsTo(std::string_view path) const;
    // Whether the request is still open: neither delivered nor cancelled.
    bool isOpen(RequestId id) const;
    std::size_t openCount() const;

    // Forgets the script, the records and the open requests (their completions are not called).
    void reset();

    RequestId send(Request request, Completion completion) override;
    // Delivers the answer's scripted progress reports (ScriptedAnswer::withProgress) before it.
    RequestId sendWithProgress(Request request, Completion completion, Progress progress) override;
    void cancel(RequestId id) override;

  private:
    struct Open {
        RequestId id;
        std::optional<Result> result;
        std::vector<std::pair<std::int64_t, std::int64_t>> steps;
        Completion completion;
        Progress progress;

        // Hands the progress steps and then the result over; outside the lock.
        void answer();
    };

    ScriptedAnswer takeAnswer(const std::string& path);
    // Removes an open request (only one with an answer waiting, when `answeredOnly`).
    std::optional<Open> takeOpen(RequestId id, bool answeredOnly);

    mutable std::mutex mutex_;
    Delivery delivery_;
    std::map<std::string, std::deque<ScriptedAnswer>, std::less<>> answersByPath_;
    std::deque<ScriptedAnswer> answersInOrder_;
    std::deque<RecordedRequest> requests_;
    std::vector<Open> open_;
    RequestId nextId_ = 1;
};

}  // namespace http
