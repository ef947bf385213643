#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace http {

struct CurlEasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
using CurlEasyHandle = std::unique_ptr<CURL, CurlEasyDeleter>;

// Easy handles kept for the next requests, so that a request does not build a handle (and its
// buffers) from nothing each time. A handle comes back reset to curl's defaults: no option of an
// earlier request survives. Thread-safe: handles are taken on whichever thread sends a request
// and given back on the main thread.
class CurlHandlePool {
  public:
    // Idle handles kept at most; more would only hold memory after a burst.
    static constexpr std::size_t kKeptHandles = 8;

    // A reset idle handle, or a new one (null only when curl cannot make one).
    CurlEasyHandle take();
    // Keeps a handle that no multi handle holds any more, or frees it when enough are kept.
    void giveBack(CurlEasyHandle handle);

    std::size_t idleCount() const;

  private:
    mutable std::mutex mutex_;
    std::vector<CurlEasyHandle> idle_;
};

}  // namespace http
