#pragma once

#include <curl/curl.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "http/CurlHandlePool.h"
#include "http/Transport.h"

namespace http {

class CurlTransfer;

// Carries requests with libcurl's multi interface on one worker thread of its own, started with
// the first request and joined when the transport is destroyed. Connections stay open in the multi
// handle between requests, and easy handles are kept for the next requests. Completions run on that
// worker thread. Redirects are not followed. Requests still in flight when the transport is
// destroyed are dropped without a completion.
class CurlTransport : public Transport {
  public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    RequestId send(Request request, Completion completion) override;
    // Progress is reported on the worker thread.
    RequestId sendWithProgress(Request request, Completion completion, Progress progress) override;
    void cancel(RequestId id) override;

  private:
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    void run();
    // Moves new requests into the multi handle and drops cancelled ones; false once stopping.
    bool takeCommands();
    void start(std::unique_ptr<CurlTransfer> transfer);
    void finishDoneTransfers();
    void remove(RequestId id);
    void removeAll();

    std::unique_ptr<CURLM, MultiDeleter> multi_;
    CurlHandlePool handles_;

    // Shared between the senders and the worker, under the mutex.
    std::mutex mutex_;
    std::deque<std::unique_ptr<CurlTransfer>> incoming_;
    std::vector<RequestId> cancelled_;
    RequestId nextId_ = 1;
    bool stopping_ = false;
    std::thread worker_;

    // The worker's own.
    std::map<RequestId, std::unique_ptr<CurlTransfer>> active_;
};

}  // namespace http
