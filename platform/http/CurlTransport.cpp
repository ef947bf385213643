#include "http/CurlTransport.h"

#include <algorithm>

#include "http/CurlTransfer.h"

namespace http {

namespace {

// How long the worker waits when nothing happens; new requests and cancellations wake it at once.
constexpr int idleWaitMilliseconds = 1000;

// Connections opened to one host at a time, as phone platforms limit them; further requests wait
// for a free connection. Without a limit, a burst of requests opens as many connections, and
// their idle keep-alives can pin every worker of a small threaded server.
constexpr long maxConnectionsPerHost = 4;

CURLM* makeMultiHandle() {
    // libcurl's global state is set up once per process, before the first handle, and kept until
    // the process ends.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = initialized == CURLE_OK ? curl_multi_init() : nullptr;
    if (multi != nullptr) {
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, maxConnectionsPerHost);
    }
    return multi;
}

}  // namespace

CurlTransport::CurlTransport() : multi_(makeMultiHandle()) {}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (worker_.joinable()) {
        curl_multi_wakeup(multi_.get());
        worker_.join();
    }
}

RequestId CurlTransport::send(Request request, Completion completion) {
    return sendWithProgress(std::move(request), std::move(completion), nullptr);
}

RequestId CurlTransport::sendWithProgress(Request request, Completion completion,
                                          Progress progress) {
    RequestId id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
    }
    auto transfer = std::make_unique<CurlTransfer>(id, std::move(request), std::move(completion),
                                                   std::move(progress), handles_.take());
    if (!multi_) {
        transfer->complete(Error(ErrorCode::Other, "The network library could not be started."));
        return id;
    }
    if (!transfer->isConfigured()) {
        transfer->complete(transfer->configurationFailure());
        return id;
    }
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(transfer));
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { run(); });
        }
    }
    curl_multi_wakeup(multi_.get());
    return id;
}

void CurlTransport::cancel(RequestId id) {
    std::unique_ptr<CurlTransfer> dropped;
    {
        std::lock_guard lock(mutex_);
        auto queued =
            std::ranges::find_if(incoming_, [id](const auto& t) { return t->id() == id; });
        if (queued != incoming_.end()) {
            dropped = std::move(*queued);
            incoming_.erase(queued);
        } else {
            cancelled_.push_back(id);
        }
    }
    if (!dropped && multi_) {
        curl_multi_wakeup(multi_.get());
    }
    // A dropped transfer is destroyed here, outside the lock: its completion may own anything.
}

void CurlTransport::run() {
    while (takeCommands()) {
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        finishDoneTransfers();
        curl_multi_poll(multi_.get(), nullptr, 0, idleWaitMilliseconds, nullptr);
    }
    removeAll();
}

bool CurlTransport::takeCommands() {
    std::deque<std::unique_ptr<CurlTransfer>> incoming;
    std::vector<RequestId> cancelled;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return false;
        }
        incoming.swap(incoming_);
        cancelled.swap(cancelled_);
    }
    for (auto& transfer : incoming) {
        start(std::move(transfer));
    }
    for (RequestId id : cancelled) {
        remove(id);
    }
    return true;
}

void CurlTransport::start(std::unique_ptr<CurlTransfer> transfer) {
    CURLMcode code = curl_multi_add_handle(multi_.get(), transfer->handle());
    if (code != CURLM_OK) {
        transfer->complete(Error(ErrorCode::Other, curl_multi_strerror(code)));
        return;
    }
    RequestId id = transfer->id();
    active_.emplace(id, std::move(transfer));
}

void CurlTransport::finishDoneTransfers() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message belongs to curl and goes away with its handle: read it first.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        auto node = active_.extract(CurlTransfer::from(easy)->id());
        curl_multi_remove_handle(multi_.get(), easy);
        if (node) {
            node.mapped()->complete(node.mapped()->result(code));
            handles_.giveBack(node.mapped()->releaseHandle());
        }
    }
}

void CurlTransport::remove(RequestId id) {
    auto node = active_.extract(id);
    if (node) {
        curl_multi_remove_handle(multi_.get(), node.mapped()->handle());
        handles_.giveBack(node.mapped()->releaseHandle());
    }
}

void CurlTransport::removeAll() {
    for (auto& [id, transfer] : active_) {
        curl_multi_remove_handle(multi_.get(), transfer->handle());
    }
    active_.clear();
}

}  // namespace http
