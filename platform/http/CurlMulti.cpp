#include "http/CurlMulti.h"

#include "foundation/RunLoop.h"
#include "http/CurlPollEvents.h"

namespace http {

namespace {

// Connections opened to one host at a time, as phone platforms limit them; further requests wait
// for a free connection. Without a limit, a burst of requests opens as many connections, and
// their idle keep-alives can pin every worker of a small threaded server.
constexpr long kMaxConnectionsPerHost = 4;

CURLM* makeMultiHandle() {
    // libcurl's global state is set up once per process, before the first handle, and kept until
    // the process ends.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialized == CURLE_OK ? curl_multi_init() : nullptr;
    if (multi != nullptr) {
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    }
    return multi;
}

}  // namespace

CurlMulti::CurlMulti(FinishedHandler onFinished)
    : multi_(makeMultiHandle()), onFinished_(std::move(onFinished)) {
    if (multi_) {
        curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
        curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETDATA, static_cast<void*>(this));
        curl_multi_setopt(multi_.get(), CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
        curl_multi_setopt(multi_.get(), CURLMOPT_TIMERDATA, static_cast<void*>(this));
    }
}

CurlMulti::~CurlMulti() {
    if (multi_) {
        // Closing the kept connections must not reach back into a half-destroyed object.
        curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETFUNCTION, nullptr);
        curl_multi_setopt(multi_.get(), CURLMOPT_TIMERFUNCTION, nullptr);
        multi_.reset();
    }
    sockets_.clear();
    if (timeout_) {
        timeout_->invalidate();
    }
}

CURLMcode CurlMulti::add(CURL* easy) {
    CURLMcode code = curl_multi_add_handle(multi_.get(), easy);
    // curl asks for a timer only when its next timeout changes; one that the run loop dropped
    // (a reset between tests) would leave the new transfer waiting, so it is asked for again.
    if (code == CURLM_OK && (!timeout_ || !timeout_->isValid())) {
        scheduleTimeout(0);
    }
    return code;
}

void CurlMulti::remove(CURL* easy) {
    curl_multi_remove_handle(multi_.get(), easy);
}

int CurlMulti::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
    static_cast<CurlMulti*>(self)->watchSocket(socket, what);
    return 0;
}

int CurlMulti::onTimer(CURLM*, long timeoutMilliseconds, void* self) {
    static_cast<CurlMulti*>(self)->scheduleTimeout(timeoutMilliseconds);
    return 0;
}

void CurlMulti::watchSocket(curl_socket_t socket, int what) {
    // A new watch, or none, replaces the socket's earlier one, whose callback may be the one
    // running now; the run loop keeps that alive until it returns.
    unsigned events = watchedEvents(what);
    if (events == 0) {
        sockets_.erase(socket);
        return;
    }
    sockets_[socket] = foundation::RunLoop::main().watch(
        socket, events, [this, socket](unsigned ready) { drive(socket, curlSelectEvents(ready)); });
}

void CurlMulti::scheduleTimeout(long timeoutMilliseconds) {
    if (timeout_) {
        timeout_->invalidate();
        timeout_.reset();
    }
    // A negative timeout means that curl has nothing to time.
    if (timeoutMilliseconds >= 0) {
        timeout_ = foundation::RunLoop::main().scheduleTimer(
            static_cast<double>(timeoutMilliseconds) / 1000, false,
            [this](foundation::Timer&) { drive(CURL_SOCKET_TIMEOUT, 0); });
    }
}

void CurlMulti::drive(curl_socket_t socket, int events) {
    int running = 0;
    driving_ = true;
    curl_multi_socket_action(multi_.get(), socket, events, &running);
    driving_ = false;
    reportFinished();
}

void CurlMulti::reportFinished() {
    std::vector<Finished> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            finished.push_back(Finished{message->easy_handle, message->data.result});
        }
    }
    // Removed after reading: a message belongs to curl and goes away with its handle.
    for (const auto& done : finished) {
        curl_multi_remove_handle(multi_.get(), done.easy);
    }
    if (!finished.empty()) {
        onFinished_(finished);
    }
}

}  // namespace http
