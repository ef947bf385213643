#pragma once

#include <cstdint>
#include <functional>

#include "http/Request.h"
#include "http/Result.h"

namespace http {

using RequestId = std::uint64_t;

// The seam between the client and whatever carries requests: libcurl in the application, a script
// in tests. A transport answers every request it was sent exactly once, unless the request is
// cancelled first; it keeps its requests only while it lives.
class Transport {
  public:
    // Called on any thread, possibly before `send` returns.
    using Completion = std::function<void(Result)>;
    // Bytes of the answer's body received so far, and how many are expected in all (-1 while
    // unknown). Called on any thread, before the completion, possibly many times.
    using Progress = std::function<void(std::int64_t received, std::int64_t expected)>;

    virtual ~Transport() = default;

    // Starts the request and returns an id for `cancel`. Thread-safe.
    virtual RequestId send(Request request, Completion completion) = 0;
    // The same, reporting the answer's arrival as it goes. A transport that cannot tell sends
    // without reports.
    virtual RequestId sendWithProgress(Request request, Completion completion, Progress progress) {
        static_cast<void>(progress);
        return send(std::move(request), std::move(completion));
    }
    // Stops the request; its completion is not called afterwards, unless it is already running or
    // has run. An unknown id is ignored. Thread-safe.
    virtual void cancel(RequestId id) = 0;
};

}  // namespace http
