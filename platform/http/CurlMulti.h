#pragma once

#include <curl/curl.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/FdWatch.h"

namespace foundation {
class Timer;
}

namespace http {

// A libcurl multi handle driven by the main run loop: curl's sockets are watched on the loop and
// its timeouts are run-loop timers, so transfers move on the main thread as soon as their sockets
// are ready, with no thread of their own and no hand-over between threads. Connections stay open
// in the multi handle between transfers, at most four to a host. Main thread only.
//
// curl's timeouts follow the run loop's clock; on the virtual clock they wait for it to be
// advanced, while sockets are still serviced whenever the loop runs.
class CurlMulti {
  public:
    struct Finished {
        CURL* easy;
        CURLcode code;
    };
    // Told of the transfers that ended in one turn, already out of the multi handle. It runs
    // outside curl's callbacks, so it may add and remove handles.
    using FinishedHandler = std::function<void(const std::vector<Finished>&)>;

    explicit CurlMulti(FinishedHandler onFinished);
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // False when libcurl could not be started; nothing can be added then.
    bool isValid() const { return static_cast<bool>(multi_); }
    // Starts carrying `easy`.
    CURLMcode add(CURL* easy);
    // Stops carrying `easy`; one that is not carried is ignored.
    void remove(CURL* easy);
    // Whether curl is inside one of its callbacks (an answer's body, progress), when handles must
    // not be added or removed.
    bool isDriving() const { return driving_; }

  private:
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void* socketData);
    static int onTimer(CURLM* multi, long timeoutMilliseconds, void* self);
    void watchSocket(curl_socket_t socket, int what);
    void scheduleTimeout(long timeoutMilliseconds);
    void drive(curl_socket_t socket, int events);
    void reportFinished();

    std::unique_ptr<CURLM, MultiDeleter> multi_;
    FinishedHandler onFinished_;
    std::map<curl_socket_t, foundation::FdWatch> sockets_;
    std::shared_ptr<foundation::Timer> timeout_;
    bool driving_ = false;
};

}  // namespace http
