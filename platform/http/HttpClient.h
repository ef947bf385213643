#pragma once

#include <functional>
#include <memory>

#include "http/Request.h"
#include "http/RequestHandle.h"
#include "http/Result.h"
#include "http/Transport.h"

namespace http {

// The application's way to send a request. Completions always run on the main thread, through
// the main run loop, never inside `send`. The request's timeout is kept on the run loop's clock:
// with no answer by then, the request fails with TimedOut and a later answer is dropped; so tests
// on the virtual clock see timeouts without waiting.
//
// A client may be dropped right after `send`: the request carries on and its completion still
// runs. A transport must outlive the requests sent through it; the process-wide default does.
class HttpClient {
  public:
    using Completion = std::function<void(Result)>;
    // Bytes of the answer's body received so far and expected in all (-1 while unknown). Runs on
    // the main thread, never after the completion; values that arrive faster than the main run
    // loop turns are merged, so only the latest one is seen.
    using Progress = Transport::Progress;

    // A client on the process-wide default transport.
    HttpClient();
    // A client on its own transport; null means the default.
    explicit HttpClient(std::shared_ptr<Transport> transport);

    // Starts the request. Main thread only. The completion may be empty.
    RequestHandle send(Request request, Completion completion) const;
    // Starts the request and reports the answer's arrival to `progress` (a download's bar):
    //   client.send(Request::get(url, {}), onDone, [](auto got, auto all) { show(got, all); });
    RequestHandle send(Request request, Completion completion, Progress progress) const;

    const std::shared_ptr<Transport>& transport() const { return transport_; }

    // The transport that new clients use: libcurl, unless a test replaced it.
    static std::shared_ptr<Transport> defaultTransport();
    // Replaces the default transport for the clients made from now on; null restores libcurl.
    static void setDefaultTransport(std::shared_ptr<Transport> transport);

  private:
    std::shared_ptr<Transport> transport_;
};

}  // namespace http
