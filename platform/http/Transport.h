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

    virtual ~Transport() = default;

    // Starts the request and returns an id for `cancel`. Thread-safe.
    virtual RequestId send(Request request, Completion completion) = 0;
    // Stops the request; its completion is not called afterwards, unless it is already running or
    // has run. An unknown id is ignored. Thread-safe.
    virtual void cancel(RequestId id) = 0;
};

}  // namespace http
